// Chapitre 11, le cylindre engendré par un rectangle qui tourne (486) : le
// rectangle ABCD (AB = 8 cm, AD = 6 cm) et les milieux de ses côtés tournent
// autour d'un axe rouge, un par question ; l'élève tape le rayon et la
// hauteur. Le cylindre, dessiné dès la mise en place, ne se montre qu'à la
// solution.
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/objets.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"

namespace {

constexpr TCouleur couleurCylindre{0xE0FFE0};

// Un axe : ses bouts O1 (la base à moitié cachée) et O2, le coin H1 de la
// coupe, le coin coin1 de la boîte de la première base, en unités de w et h ;
// les moitiés visible et cachée de cette base ; le rayon et la hauteur ; la
// ligne de la solution et les côtés du rectangle que le cylindre cache.
struct TaxeCylindre {
  double o1x, o1y, o2x, o2y, coinX, coinY;
  int moitieVisible, moitieCachee;
  double rayon, hauteur;
  const char* solution;
  const char* cotesCaches[2];
};

const TaxeCylindre axes[] = {
    {0, -1, 0, 0, -1, -0.6, demiEllipseBas, demiEllipseHaut, 8, 6,
     "Rayon : AB = 8 cm          Hauteur : AD = 6 cm", {"[BC]", "[CD]"}},
    {-0.5, -1, -0.5, 0, -1, -0.7, demiEllipseBas, demiEllipseHaut, 4, 6,
     "Rayon : AI = 4 cm          Hauteur : AD = 6 cm", {"[CD]", nullptr}},
    {-1, 0, 0, 0, -1.3, -1, demiEllipseGauche, demiEllipseDroite, 6, 8,
     "Rayon : BC = 6 cm          Hauteur : DC = 8 cm", {"[AB]", "[DA]"}},
    {-1, -0.5, 0, -0.5, -1.25, -1, demiEllipseGauche, demiEllipseDroite, 3, 8,
     "Rayon : BJ = 3 cm          Hauteur : AB = 8 cm", {"[DA]", nullptr}},
};

const TaxeCylindre& AxeCourant(const TdonneesCommunes& c) { return LigneDeTable(axes, c.question); }

void AjouterPetitPointCache(Tzone* z, const std::string& nom, double x, double y) {
  AjouterPetitPoint(z, nom, clNoir, x, y, 0, 0);
  CacherObjet(z, nom);
}

void EnonceExo486(TdonneesCommunes& c) {
  DefinirExercice(c, "Rectangle tournant autour d'un axe", 4, 3, 1113);
  DefinirChamps(c, 2, typeReponseDecimal);
  const TaxeCylindre& axe = AxeCourant(c);
  c.valeursAttendues[1] = axe.rayon;
  c.valeursAttendues[2] = axe.hauteur;
  EncadrerEnonce(c, 45.5, 8.5);
  EcrireLignesEnonce(c, {{2, "ABCD est un rectangle tel que AB = 8 cm et AD = 6 cm."},
                         {3, " I, J, K et L sont les milieux respectifs des segments [AB],"},
                         {4, "[BC], [CD] et [DA]."},
                         {5, "On fait tourner le rectangle autour de l'axe rouge."},
                         {6, "Pour le cylindre engendré par cette rotation, quelle sera"},
                         {7, "la longueur en cm :"},
                         {8, "a. du rayon         b. de la hauteur."}});
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // 8 cm font 3,2 unités : 1 cm vaut 0,4 unité.
  z->reels[1] = 3.2;
  z->reels[2] = 0.75 * z->reels[1];
  const double w = z->reels[1], h = z->reels[2];
  AjouterPetitPoint(z, "A", clNoir, -w, 0, -1.2, -1);
  AjouterPetitPoint(z, "B", clNoir, 0, 0, 0.2, -1);
  AjouterPetitPoint(z, "C", clNoir, 0, -h, 0.2, 0.2);
  AjouterPetitPoint(z, "D", clNoir, -w, -h, -1.2, 0.2);
  AjouterMilieu(z, "I", "A", "B", 0.3, -1.2, clNoir);
  AjouterMilieu(z, "J", "C", "B", 0.4, -1.2, clNoir);
  AjouterMilieu(z, "K", "C", "D", 0.3, 0.2, clNoir);
  AjouterMilieu(z, "L", "A", "D", -1.4, -1.2, clNoir);
  for (const char* milieu : {"I", "J", "K", "L"}) ChangerEpaisseur(z, milieu, 0);

  z->valeurs[1] = axe.moitieVisible;
  z->valeurs[2] = axe.moitieCachee;
  AjouterPetitPointCache(z, "O1", axe.o1x * w, axe.o1y * h);
  AjouterPetitPointCache(z, "O2", axe.o2x * w, axe.o2y * h);
  AjouterPetitPointCache(z, "H1", -w, -h);
  AjouterPetitPointCache(z, "coin1", axe.coinX * w, axe.coinY * h);
  for (const char* p : {"H2", "H3", "H4", "coin2"}) {
    const std::string nom = p;
    if (nom == "H3")
      AjouterSymetriqueCentral(z, "H3", "O1", "H1", 0, 0, clNoir);
    else
      AjouterQuatriemeSommet(z, nom, "O1", nom == "H2" ? "H1" : nom == "H4" ? "H3" : "coin1", "O2", 0, 0, clNoir);
    CacherObjet(z, nom);
  }

  AjouterEllipse(z, "E0", "O1", "coin1", ellipseEntiere, couleurCylindre, styleTraitPlein, 1);
  AjouterEllipse(z, "E1", "O2", "coin2", ellipseEntiere, couleurCylindre, styleTraitPlein, 1);
  AjouterPolygone(z, "rct", "H1 H2 H4 H3", couleurCylindre);
  for (const char* plein : {"E0", "E1", "rct"}) ChangerRemplissage(z, plein, remplissagePlein);
  AjouterDroite(z, "O1", "O2", clRouge, styleTraitPointille, 1);
  AjouterPolygone(z, "rct2", "A B C D", clLime);
  ChangerRemplissage(z, "rct2", remplissagePlein);
  for (const auto& [a, b] : {std::pair{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "A"}, {"I", "K"}, {"J", "L"}})
    AjouterSegment(z, a, b, clVert);
  AjouterEllipse(z, "E2", "O2", "coin2", ellipseEntiere, clNoir, styleTraitPlein, 1);
  AjouterEllipse(z, "E3", "O1", "coin1", z->valeurs[1], clNoir, styleTraitPlein, 1);
  AjouterEllipse(z, "E4", "O1", "coin1", z->valeurs[2], clNoir, styleTraitPointille, 1);
  AjouterSegment(z, "H1", "H2", clNoir);
  AjouterSegment(z, "H3", "H4", clNoir);
  CacherObjets(z, {"E0", "E1", "rct", "E2", "E3", "E4", "[H1H2]", "[H3H4]"});
}

void SolutionExo486(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const TaxeCylindre& axe = AxeCourant(c);
  MontrerObjets(z, {"E0", "E1", "rct", "E2", "E3", "E4", "[H1H2]", "[H3H4]"});
  ChangerRemplissage(z, "rct2", remplissageHachuresMontantes);
  ChangerStyleTrait(z, "[IK]", styleTraitPointille);
  ChangerStyleTrait(z, "[JL]", styleTraitPointille);
  EcrireSolution(c, axe.solution, 2.5);
  for (const char* cote : axe.cotesCaches)
    if (cote) ChangerStyleTrait(z, cote, styleTraitPointille);
}

const TexerciceChapitre lignes[] = {
    {486, 486, EnonceExo486, nullptr, SolutionExo486},
};

}  // namespace

const TgroupeExercices exercicesCylindreTournantCh11 = lignes;
