// Chapitre 8 : un carré bâti sur des parallélogrammes cachés (343). L'élève
// place M sur le quadrillage ; AMBN et AMCP donnent N et P, et BNPC doit être
// un carré. Chaque validation montre les parallélogrammes bâtis sur son M ;
// « Modifier » les cache de nouveau.
#include <initializer_list>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr int coursParallelogrammeAuxParticuliers = 1080;

// Ce que la vérification dévoile et que « Modifier » recache.
constexpr const char* objetsCaches[] = {"f1", "f2", "f3", "f4", "f5", "f6", "N", "P"};

// Works by name on objects that must already exist. The triangle "f" is not in the list, so it
// stays in view through every change.
void MontrerCaches(Tzone* z, bool montrer) {
  for (const char* nom : objetsCaches) montrer ? MontrerObjet(z, nom) : CacherObjet(z, nom);
}

// This line and the next form one text, shared by the refusal and the solution.
constexpr const char* ligneParallelogrammes =
    "AMBN et AMCP étant des parallélogrammes, les segments [NB], [MA] et [CP] sont parallèles";
constexpr const char* ligneBCPN = "et de même longueur. On peut en déduire que BCPN est aussi un parallélogramme.";

// M is the only point the pupil moves. N and P are built from it, so the hidden polygons follow M
// without being rebuilt.
void EnonceExo343(TdonneesCommunes& c) {
  DefinirExercice(c, "Construire un carré avec des parallélogrammes cachés", 1, 8,
                  coursParallelogrammeAuxParticuliers);
  EncadrerEnonce(c, 46.5, 3.5);
  PlacerQuadrillageSansAxes(c, 2);
  Tzone* z = c.zoneFigureEnonce;
  // M starts at (0, 0) and moves by steps of 0.5 between -9 and 9, which lets the check compare
  // exact positions instead of using the chapter's tolerances.
  AjouterPointGrille(z, "M", clBleu, 0, 0, -9, 9, 0.5, -9, 9, 0.5, 0.3, -0.3);
  EcrireEnonce(c, "Les parallélogrammes AMBN et AMCP sont cachés.", 2);
  EcrireEnonce(c, "Placer M de façon que le quadrilatère BNPC soit un carré.", 3);
  AjouterPoint(z, "A", clNoir, -3, 5, -0.4, 0.2);
  AjouterPoint(z, "B", clNoir, -6, -4, -1.2, -0.6);
  AjouterPoint(z, "C", clNoir, 6, -4, 0.3, -0.6);
  // N = A + B - M and P = A + C - M, so the vectors BN and CP both equal MA. For M(-3, -7) this
  // gives N(-6, 8) and P(6, 8), and BNPC is a square of side 12.
  AjouterQuatriemeSommet(z, "N", "M", "A", "B", -1.2, -0.3, clBleu);
  AjouterQuatriemeSommet(z, "P", "M", "A", "C", 0.3, -0.3, clBleu);
  const struct {
    const char* nom;
    const char* sommets;
    TCouleur couleur;
    int remplissage;
  } polygones[] = {{"f1", "A M B N", clAqua, remplissageHorizontal},
                   {"f2", "A M C P", clAqua, remplissageHachuresDescendantes},
                   {"f3", "B C P N", clFuchsia, 0},
                   {"f4", "A M B N", clBleu, 0},
                   {"f5", "A M C P", clBleu, 0},
                   {"f6", "B C P N", clRouge, 0}};
  // Each quadrilateral is drawn twice under two names and colours. Only f1 and f2 have a non-zero
  // fill, so only they are hatched.
  for (const auto& p : polygones) {
    AjouterPolygone(z, p.nom, p.sommets, p.couleur);
    if (p.remplissage) ChangerRemplissage(z, p.nom, p.remplissage);
  }
  AjouterPolygone(z, "f", "A B C", clNoir);
  // Comes last, once the polygons and both points exist to be hidden.
  MontrerCaches(z, false);
}

void ValiderExo343(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // Done before the verdict, so that a wrong answer shows its parallelograms too.
  MontrerCaches(z, true);
  // [MA] verticale, donc perpendiculaire à (BC) ; AM = BC.
  z->drapeaux[1] = Egal(AbscisseObjet(z, "M"), AbscisseObjet(z, "A")) ? 1 : 0;
  // (BC) is horizontal and 12 long. M(-3, -7) is under A at distance 12 and passes both tests;
  // M(0, 0) is off the vertical and about 5.8 from A, so it fails both.
  z->drapeaux[2] = Egal(DistancePoints(z, "A", "M"), DistancePoints(z, "B", "C")) ? 1 : 0;
  if (z->drapeaux[1] && z->drapeaux[2]) return AccepterReponse(c);
  AjouterLigneSolution(c, ligneParallelogrammes);
  AjouterLigneSolution(c, ligneBCPN);
  // The two faults are independent, so both lines can appear.
  if (!z->drapeaux[1]) AjouterLigneSolution(c, "Mais il n'a pas d'angle droit...");
  if (!z->drapeaux[2]) AjouterLigneSolution(c, "Mais ses quatre côtés n'ont pas la même longueur...");
  AjouterLigneSolution(c, "Ce n'est donc pas un carré.");
  AfficherFaux(c);
}

// Only the display changes: M stays where the pupil left it, and the flags are recomputed at the
// next validation.
void ReessayerExo343(TdonneesCommunes& c) { MontrerCaches(c.zoneFigureEnonce, false); }

void SolutionExo343(TdonneesCommunes& c) {
  MontrerCaches(c.zoneFigureEnonce, true);
  EcrireLignesSolution(
      c, {{2.5, ligneParallelogrammes},
          {3.7, ligneBCPN},
          {4.9, "Ces 3 segments parallèles sont de plus perpendiculaires à (BC) : le parallélogramme BCPN est un "
                "rectangle."},
          {6.1, "Ces 3 segments ont la même longueur que [BC] : le parallélogramme BCPN est un losange."},
          {7.3, "En conclusion, le quadrilatère BCPN est bien un carré."}});
}

const TexerciceChapitre lignes[] = {
    {343, 343, EnonceExo343, ValiderExo343, SolutionExo343, ReessayerExo343},
};

}  // namespace

const TgroupeExercices exercicesParallelogrammesCachesCh08 = lignes;
