// Chapitre 7, « Centres et axes de symétrie de figures » : les figures usuelles
// qui ont un centre de symétrie, celle qui a le plus d'axes ; un rectangle à
// compléter sur ses deux axes avec l'équerre graduée.
#include <cmath>
#include <string>

#include "chapters/ch07/exo5ch07.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/verifications.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"

namespace {

constexpr int coursCentresEtAxes = 1069;

// ---------------------------------------------------------------- 301

struct TfigureUsuelle {
  const char* legende;
  double demiLargeur;
};
// Les cases 1 à 6 ; les quatre dernières ont un centre de symétrie.
const TfigureUsuelle figuresUsuelles[] = {
    {"Triangle isocèle", 6}, {"Triangle équilatéral", 8}, {"Cercle", 2.5},
    {"Rectangle", 4},        {"Losange", 3},              {"Carré", 2.5},
};
// This is the rank of the circle in the table above, counted from 1. Reordering the table means
// changing it, along with the sets {3, 4, 5, 6} and the box numbers tested in ValiderExo301.
constexpr int caseCercle = 3;

constexpr TexerciceCh07 exo301 = {"Centres et axes de symétrie de figures usuelles", 2, 3, coursCentresEtAxes};
constexpr TligneBalisee enonceCentres301[] = {{2, "Parmi les figures usuelles ci$-dessous, lesquelles"},
                                              {3, "possèdent un centre de symétrie ?"}};
constexpr TligneBalisee enonceAxes301[] = {{2, "Parmi les figures usuelles ci$-dessous, laquelle"},
                                           {3, "possède le plus d'axes de symétrie ?"}};

void DefinirCaseFigureExo301(TdonneesCommunes& c, int k) {
  // Boxes are numbered from 1 and the table from 0, so box 4 reads entry 3, the rectangle.
  const TfigureUsuelle& f = figuresUsuelles[k - 1];
  EcrireCase(c, k, k, f.legende, f.demiLargeur);
}

void EnonceExo301(TdonneesCommunes& c) {
  PoserExerciceCh07(c, exo301);
  c.modeReponse = modeReponseCocher;
  PlacerCasesPleineLargeur(c, 2, 3, 30);
  c.nbCases = 6;
  for (int k = 1; k <= 6; ++k) DefinirCaseFigureExo301(c, k);
  if (c.question <= 1) {
    c.casesAttendues = {3, 4, 5, 6};
  } else {
    // Un clic sur une case est la réponse.
    c.choixUnique = true;
    c.validerVisible = false;
    c.caseJuste = caseCercle;
  }
  // Both tables must keep the same number of lines: with different sizes the conditional would
  // yield a plain pointer, from which no span can be built.
  EcrireEnonceCh07(c, 39, 3.5, c.question <= 1 ? enonceCentres301 : enonceAxes301);
}

// Première question : la première erreur dans l'ordre des cases est expliquée
// (texteSolution, puis messageErreur en seconde ligne).
void ValiderExo301(TdonneesCommunes& c) {
  // Both texts are cleared first so that nothing from an earlier attempt stays; the branches that
  // set no second line rely on it.
  c.texteSolution.clear();
  c.messageErreur.clear();
  if (c.question > 1) return VerifierQuestionParDefaut(c);
  const TensembleOctets& cochees = c.casesChoisies;
  if (cochees == TensembleOctets{3, 4, 5, 6}) return AccepterReponse(c);
  // A wrongly ticked triangle takes precedence over a missing figure: ticking 1, 2 and 4 speaks
  // only of the isosceles triangle, not of the missing circle. With nothing ticked, the circle
  // branch answers.
  if (cochees.Contient(1) || cochees.Contient(2)) {
    c.texteSolution = std::string("Si on fait faire un demi$-tour à un triangle ") +
                      (cochees.Contient(1) ? "isocèle" : "équilatéral") +
                      ", il ne peut pas se retrouver sur sa position précédente.";
    c.messageErreur = "Il n'a donc pas de centre de symétrie.";
  } else if (!cochees.Contient(3)) {
    c.texteSolution = "Le centre d'un cercle est pour lui un centre de symétrie.";
  } else {
    // Here no triangle is ticked and the circle is, yet the set is not the expected one, so 4, 5
    // or 6 is missing. If 4 and 5 are present, the square is the missing one by elimination.
    const char* figure = !cochees.Contient(4) ? "rectangle" : !cochees.Contient(5) ? "losange" : "carré";
    c.texteSolution =
        std::string("Le point d'intersection des diagonales est un centre de symétrie pour le ") + figure + ".";
  }
  RefuserReponseCh07(c, {{2.5, c.texteSolution}, {3.5, c.messageErreur}});
}

void SolutionExo301(TdonneesCommunes& c) {
  EcrireSolution(c,
                 c.question <= 1 ? "Le cercle, le rectangle, le losange et le carré possèdent un centre de symétrie."
                                 : "Le cercle possède une infinité d'axes de symétrie (tous ses diamètres).",
                 2.5);
}

// ---------------------------------------------------------------- 302

constexpr TexerciceCh07 exo302 = {"Construire un rectangle avec ses axes de symétrie", 1, 3, coursCentresEtAxes};
constexpr TligneBalisee enonce302[] = {{2, "Placer B, C et D pour que le quadrilatère"},
                                       {3, "ABCD soit un rectangle dont les axes de"},
                                       {4, "symétrie soient les droites rouges."}};
// In zone units, for differences between distances; the straight angle has its own threshold in
// MilieuExo302.
constexpr double toleranceExo302 = 0.2;

void EnonceExo302(TdonneesCommunes& c) {
  PoserExerciceCh07(c, exo302);
  PlacerFigureEnonce(c);
  c.reponseAcceptee = true;
  EcrireEnonceCh07(c, 33, 4.5, enonce302);
  ImposerOutil(c, typeOutilEquerreGraduee);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "O", clNoir, 0, 0, 0.2, 0.2);
  AjouterPoint(z, "A", clNoir, -2.5, -3, -1, 0.2);
  // I : un point du premier axe, à la distance OA de O.
  AjouterRotation(z, "I", "O", "A", -25, 0, 0, clNoir);
  CacherObjet(z, "I");
  AjouterDroite(z, "I", "O", clRouge, styleTraitPlein, 1);
  // The perpendicular refers to the line by its name (IO), so that line has to be created first.
  AjouterPerpendiculaire(z, "D1", "O", "(IO)", clRouge, styleTraitPlein, 1);
  struct {
    // These starting places are not a solution: OB is 3 and OD is 5, so O is far from being the
    // middle of [BD].
    const char* nom;
    double x, y, dx, dy;
  } const libres[] = {{"B", 3, 0, 0.3, 0.3}, {"C", 3, 2, 0.3, -1.3}, {"D", -4, 3, -1.3, -1.3}};
  for (const auto& p : libres) {
    AjouterPointLibre(z, p.nom, couleurPointMobile, p.x, p.y);
    DeplacerEtiquette(z, p.nom, p.dx, p.dy);
  }
  DefinirAimants(z, "A B C D O");
  c.texteSolution = "";
}

// O milieu de [PQ], à la tolérance près : même distance et angle plat.
bool MilieuExo302(const Tzone* z, const char* p, const char* q) {
  // Equal distances alone would accept a whole circle around O, hence the angle. With A at (-2.5,
  // -3), the exact C is (2.5, 3); a C at (2.6, 3) still passes, with distances 3.91 and 3.97 and
  // an angle of about 178.9°.
  return std::fabs(DistancePoints(z, "O", q) - DistancePoints(z, "O", p)) < toleranceExo302 &&
         MesurerAngle(z, p, "O", q) > 178;
}

void ValiderExo302(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  const double ia = DistancePoints(z, "I", "A");
  z->drapeaux[1] = MilieuExo302(z, "A", "C");
  z->drapeaux[2] = MilieuExo302(z, "B", "D");
  z->drapeaux[3] = std::fabs(ia - DistancePoints(z, "I", "B")) < toleranceExo302 ||
                   std::fabs(ia - DistancePoints(z, "I", "D")) < toleranceExo302;
  if (z->drapeaux[1] && z->drapeaux[2] && z->drapeaux[3]) {
    AccepterReponse(c);
    AjouterPolygone(z, "p1", "A B C D", clBleu);
    // The blue outline is added after the figure was set up, so the zone is refreshed to show it.
    RafraichirZone(z);
    c.texteSolution = "La construction est correcte.";
    return;
  }
  // The two midpoint conditions are reported separately, so one attempt can produce both lines.
  if (!z->drapeaux[1]) AjouterLigneSolution(c, "On doit avoir O milieu de [AC].");
  if (!z->drapeaux[2]) AjouterLigneSolution(c, "On doit avoir O milieu de [BD].");
  AfficherFaux(c);
}

const TexerciceChapitre lignes[] = {
    {301, 301, EnonceExo301, ValiderExo301, SolutionExo301},
    {302, 302, EnonceExo302, ValiderExo302},
};

}  // namespace

const TgroupeExercices exercicesFiguresUsuellesCh07 = lignes;
