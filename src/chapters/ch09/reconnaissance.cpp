// Chapitre 9, reconnaître des parallèles par leurs angles : deux constructions
// dans un triangle en partie masqué, où l'élève glisse N au rapporteur jusqu'à
// ce que (MN) soit parallèle au côté caché (366 : angles correspondants ; 367 :
// alternes-internes), puis un raisonnement par « Oui » / « Non » dont la
// solution dessine un contre-exemple quand la réponse est non (368).
#include <cmath>
#include <string>

#include "chapters/ch09/exo5ch09.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Builds, checks and explains two kinds of exercise, bound to their numbers by the table at the
// end. For the constructions, statement, check and solution fetch the same row of data; the check
// measures the student's N in the statement's zone and the solution completes that same drawing.
// For the yes/no reasoning, the row picked by the question rank supplies both the marked angles
// and the right box, and a second figure is drawn only when the answer is no. Objects refer to one
// another by name, so creation order matters.
constexpr int coursReconnaissance = 1090;
constexpr int coursReconnaitreParalleles = 1094;

// ---------------------------------------------------------------- 366 et 367

// Ce qui distingue les deux constructions.
struct TtriangleMasque {
  const char* titre;
  double xA;            // A en (xA, -xA), C en (4,5 ; -xA)
  double angleA, angleC;  // les angles du triangle en A et en C
  // Must stay equal to 180 - angleA - angleC, because the check compares with it while the figure
  // is drawn from the other two: 180 - 45 - 85 = 50 and 180 - 30 - 80 = 70. The same number is
  // typed in ligne45, so they change together.
  int angleB;           // l'angle ABC qui s'en déduit
  const char* ligne3;
  const char* ligne45;
  const char* cote;  // le côté de l'angle en M que l'élève rend égal à ABC
  const char* refus;
  const char* explication;
};
const TtriangleMasque trianglesMasques[] = {
    {"Reconnaissance angulaire du parallélisme - Construction 1", -4, 45, 85, 50,
     "du segment [AB] et N un point du segment [AC].", "On donne $3ABC$1 = 50°.", "A",
     "Les angles correspondants $3AMN$1 et $3ABC$1 n'ont pas la même mesure.",
     "Les angles correspondants $3AMN$1 et $3ABC$1 ont la même mesure."},
    {"Reconnaissance angulaire du parallélisme - Construction 2", -3.5, 30, 80, 70,
     "du segment [AB] et N un point de la droite verte.", "On donne $3ABC$1 = 70°.", "B",
     "Les angles alternes$-internes $3NMB$1 et $3ABC$1 n'ont pas la même mesure.",
     "Les angles alternes$-internes $3NMB$1 et $3ABC$1 ont la même mesure."},
};

// The comparison serves as the index: 367 gives 1, the second row, and 366 gives 0.
const TtriangleMasque& TriangleMasque(const TdonneesCommunes& c) { return trianglesMasques[c.exercice == 367]; }

void EnonceTriangleMasque(TdonneesCommunes& c) {
  const TtriangleMasque& t = TriangleMasque(c);
  const bool droiteVerte = c.exercice == 367;
  DefinirExercice(c, t.titre, 1, 3, coursReconnaissance);
  c.reponseAcceptee = true;
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, 42.5, 6);
  ImposerOutil(c, typeOutilRapporteur);
  EcrireEnonce(c, "Le triangle ABC est en partie masqué. M est un point", 2);
  EcrireEnonce(c, t.ligne3, 3);
  EcrireEnonce(c, t.ligne45, 4.5);
  EcrireEnonce(c, "Placer N sur la parallèle à (BC) passant par M.", 5.5);
  Tzone* z = c.zoneFigureEnonce;
  // The text is already written here, so a null zone skips only the figure.
  if (!z) return;
  z->outils[1].rayon = 4.0;
  const double yA = -t.xA;
  AjouterPoint(z, "A", clNoir, t.xA, yA, -0.9, 0.6);
  AjouterPoint(z, "C", clNoir, 4.5, yA, 0.3, 0.6);
  // B has no coordinates of its own: it is where the two sides drawn from A and C at the given
  // angles meet. With 45° and 85° it falls near (3.82, -3.82), with 30° and 80° near (3.76,
  // -0.69), so both times behind the mask that starts at x = 3.5. A change of xA or of an angle
  // must keep it there.
  AjouterRotation(z, "B1", "A", "C", -t.angleA, 0, 0, clNoir);
  AjouterRotation(z, "B2", "C", "A", t.angleC, 0, 0, clNoir);
  AjouterDroite(z, "A", "B1", clNoir, styleTraitPlein, 1);
  AjouterDroite(z, "C", "B2", clNoir, styleTraitPlein, 1);
  CacherObjets(z, {"B1", "B2", "(AB1)", "(CB2)"});
  AjouterIntersection(z, "B", "(AB1)", "(CB2)", 0.3, -0.6, clNoir);
  AjouterPolygone(z, "p2", "A B C", clNoir);
  // M sits at 0.6 of [AB], which decides where N has to go. In 366 the parallel cuts [AC] at 0.6
  // too, at x = -4 + 0.6 * 8.5 = 1.1; in 367 it cuts the green line near x = 0.15. Both are within
  // N's travel.
  AjouterPointSurDroite(z, "M", "A", "B", 0.6, -1.1, -0.2, clNoir);
  if (droiteVerte) {
    AjouterPoint(z, "N1", clNoir, -4.5, -3, 0, 0);
    AjouterPoint(z, "N2", clNoir, 4.5, -3, 0, 0);
    CacherObjet(z, "N1");
    CacherObjet(z, "N2");
    AjouterDroite(z, "N1", "N2", clLime, styleTraitPlein, 1);
  }
  // Le masque couvre B et C, à droite de x = 3,5 : N glisse jusqu'à son bord.
  AjouterDemiPlan(z, "m1", demiPlanDroite, 3.5, couleurGrisClair);
  // B and C are hidden rather than left out because the triangle is built on them and the solution
  // shows them again by name.
  CacherObjet(z, "B");
  CacherObjet(z, "C");
  if (droiteVerte)
    AjouterPointGrille(z, "N", clBleu, -4, -3, -4.5, 3.5, 0.01, -3, -3, 1, 0.2, -0.7);
  else
    AjouterPointGrille(z, "N", clBleu, -2, yA, t.xA, 3.5, 0.01, yA, yA, 1, 0.2, 0.6);
  DefinirAimants(z, "A M N");
}

void ValiderTriangleMasque(TdonneesCommunes& c) {
  const TtriangleMasque& t = TriangleMasque(c);
  // The vertex M is the middle name here, whereas AjouterCodageAngle takes the vertex first. In
  // 366 the angle opens from M towards A, in 367 from M towards B.
  const double angle = MesurerAngle(c.zoneFigureEnonce, "N", "M", t.cote);
  if (std::fabs(angle - t.angleB) < toleranceAngleCh09) return AccepterReponse(c);
  AjouterLigneSolution(c, t.refus);
  AjouterLigneSolution(c, "Donc les droites (MN) et (BC) ne sont pas parallèles.");
  AfficherFaux(c);
}

void SolutionTriangleMasque(TdonneesCommunes& c) {
  const TtriangleMasque& t = TriangleMasque(c);
  if (Tzone* z = c.zoneFigureEnonce) {
    // One arc is at B and the other at M, with the same radius and style, to show the two equal
    // angles; the mask then goes so that the one at B can be seen.
    AjouterCodageAngle(z, "m2", "B", "C", "A", 0.8, clBleu, codageAngleDoubleArc);
    AjouterCodageAngle(z, "m3", "M", "N", t.cote, 0.8, clBleu, codageAngleDoubleArc);
    CacherObjet(z, "m1");
    MontrerObjet(z, "B");
    MontrerObjet(z, "C");
    AjouterSegment(z, "M", "N", clNoir);
  }
  EcrireSolution(c, t.explication, 3);
  EcrireSolution(c, "Donc les droites (MN) et (BC) sont parallèles.", 4.5);
}

// ---------------------------------------------------------------- 368

// Par question : les deux angles marqués (sommet, de, vers) et la case juste.
struct TmarquesExo368 {
  const char* m1[3];
  const char* m2[3];
  int caseJuste;
};
constexpr int caseOui = 1, caseNon = 2;
// The order of the rows is the order of the questions, and SolutionExo368 and ContreExemple368
// also test the rank directly, so moving a row means adapting both.
const TmarquesExo368 marquesExo368[] = {
    {{"D", "C", "A"}, {"A", "B", "d1"}, caseOui}, {{"A", "D", "C"}, {"C", "B", "A"}, caseNon},
    {{"D", "C", "A"}, {"A", "C", "B"}, caseNon},  {{"C", "d2", "B"}, {"B", "A", "C"}, caseOui},
    {{"C", "d2", "B"}, {"A", "b1", "D"}, caseNon},
};

void MarquerAngles(Tzone* z, const TmarquesExo368& m, double rayon) {
  AjouterCodageAngle(z, "m1", m.m1[0], m.m1[1], m.m1[2], rayon, clBleu, codageAngleDoubleArc);
  AjouterCodageAngle(z, "m2", m.m2[0], m.m2[1], m.m2[2], rayon, clBleu, codageAngleDoubleArc);
}

void Droites(Tzone* z, std::initializer_list<const char*> paires) {
  // Names are read two by two, each pair giving one line; a last name without a partner is
  // ignored.
  for (auto p = paires.begin(); p != paires.end() && p + 1 != paires.end(); p += 2)
    AjouterDroite(z, p[0], p[1], clNoir, styleTraitPlein, 1);
}

void EnonceExo368(TdonneesCommunes& c) {
  const TmarquesExo368& m = marquesExo368[RangQuestion(c, 5)];
  DefinirExercice(c, "Reconnaissance angulaire du parallélisme - Raisonnement", 5, 1, coursReconnaitreParalleles);
  // The answer is a ticked box compared with caseJuste, which is why this exercise has no
  // validation routine in the table.
  c.validerVisible = false;
  PoserCasesOuiNon(c);
  c.caseJuste = m.caseJuste;
  PlacerFigureEnonce(c);
  EncadrerEnonce(c, 41, 4.5);
  EcrireEnonce(c, "Les angles marqués en bleu sur la figure sont égaux.", 2);
  EcrireEnonce(c, "Peut$-on en déduire que  les droites (AB) et (DC)", 3);
  EcrireEnonce(c, "sont parallèles ?", 4);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // ABCD est un parallélogramme.
  AjouterPetitPoint(z, "A", clNoir, -1, 1.5, -0.4, 0.7);
  AjouterPetitPoint(z, "B", clNoir, 3, 1.5, 0.1, 0.7);
  // Turning B by -60° and -120° about A gives two equilateral triangles of side 4, ABC and ACD.
  // The marked angles therefore measure 60° in all five questions, whether or not they prove
  // anything.
  AjouterRotation(z, "C", "A", "B", -60, 0.2, -0.2, clNoir);
  AjouterRotation(z, "D", "A", "B", -120, -0.8, -0.2, clNoir);
  ChangerEpaisseur(z, "C", 0);
  ChangerEpaisseur(z, "D", 0);
  Droites(z, {"A", "B", "C", "D", "A", "D", "C", "B"});
  AjouterSegment(z, "A", "C", clNoir);
  AjouterSymetriqueCentral(z, "d1", "A", "D", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "d2", "C", "D", 0, 0, clNoir);
  AjouterSymetriqueCentral(z, "b1", "A", "B", 0, 0, clNoir);
  // These hidden points only extend lines beyond A or C, giving the marked angles a side to open
  // on; they must exist before MarquerAngles names them.
  CacherObjets(z, {"d1", "d2", "b1"});
  MarquerAngles(z, m, 0.5);
}

// Les contre-exemples : (AB) et (DC) non parallèles, les deux angles marqués égaux.
void ContreExemple368(Tzone* z, int q, const TmarquesExo368& m) {
  // Here q counts from 1, one more than the rank. Only the "no" questions come here: 2, 3 and 5.
  AjouterPetitPoint(z, "A", clNoir, -1, 1.5, -0.4, 0.7);
  if (q == 3) {
    AjouterPetitPoint(z, "B", clNoir, 3, 1.5, 0.1, 0.7);
    AjouterRotation(z, "C", "A", "B", -60, 0.2, -0.2, clNoir);
    // AD = AC / racine de 3 : le triangle ADC, droit en A, a 60° en D, comme
    // l'angle CAB ; (DC) penche sur (AB).
    AjouterPointSurDroite(z, "d1", "A", "B", 1 / std::sqrt(3.0), 0, 0, clNoir);
    CacherObjet(z, "d1");
    // AB = 4 puts d1 at about 2.31 from A. The turn of -150° sets [AD] at 90° from [AC], which is
    // at -60°, and D lands near (-3, 0.35), clearly higher than C.
    AjouterRotation(z, "D", "A", "d1", -150, -0.8, -0.2, clNoir);
    Droites(z, {"A", "B", "A", "D", "C", "D", "C", "B"});
    AjouterSegment(z, "A", "C", clNoir);
  } else {
    AjouterPetitPoint(z, "B0", clNoir, 3, 1.5, 0, 0);
    CacherObjet(z, "B0");
    AjouterRotation(z, "C", "A", "B0", -60, 0.2, -0.2, clNoir);
    if (q == 2) {
      AjouterRotation(z, "D", "A", "B0", -120, -0.8, -0.2, clNoir);
      Droites(z, {"C", "D", "A", "D", "C", "B0"});
      AjouterSegment(z, "A", "C", clNoir);
      // A line slightly tilted through A replaces the horizontal one, and B moves along (CB0) to
      // meet it, near (3.18, 1.81). As (CB0) and (DA) do not move, both marked angles keep their
      // 60°.
      AjouterPetitPoint(z, "b1", clNoir, -5, 1.2, 0, 0);
      CacherObjet(z, "b1");
      Droites(z, {"b1", "A"});
      AjouterIntersection(z, "B", "(b1A)", "(CB0)", 0.1, 0.7, clNoir);
    } else {
      AjouterMilieu(z, "d1", "A", "B0", 0, 0, clNoir);
      // d3 is at a quarter of [AB0], so the side carried over to D is 3 instead of 4. With 4, the
      // parallelogram of the statement would come back and (AB) would be parallel to (DC).
      AjouterMilieu(z, "d3", "A", "d1", 0, 0, clNoir);
      AjouterQuatriemeSommet(z, "D", "B0", "d3", "C", -0.8, -0.2, clNoir);
      // Turning D by 60° about A makes the angle b1AD right by construction; B is then found on
      // (b1A), which is no longer horizontal.
      AjouterRotation(z, "b1", "A", "D", -60, 0, 0, clNoir);
      Droites(z, {"b1", "A", "C", "B0"});
      AjouterIntersection(z, "B", "(b1A)", "(CB0)", 0.1, 0.7, clNoir);
      AjouterSymetriqueCentral(z, "d2", "C", "D", 0, 0, clNoir);
      CacherObjets(z, {"d1", "d3", "b1", "d2"});
      Droites(z, {"D", "A", "C", "D"});
      AjouterSegment(z, "A", "C", clNoir);
    }
  }
  // In question 3, B is a point placed directly, like A, and keeps its thickness. The std::string
  // is needed to compare the text and not the addresses.
  for (const char* nom : {"B", "C", "D"})
    if (q != 3 || std::string(nom) != "B") ChangerEpaisseur(z, nom, 0);
  MarquerAngles(z, m, 0.7);
}

void SolutionExo368(TdonneesCommunes& c) {
  const int rang = RangQuestion(c, 5);
  const TmarquesExo368& m = marquesExo368[rang];
  if (m.caseJuste == caseOui) {
    EcrireSolution(c,
                   rang == 0 ? "Par rapport aux droites (AB) et (CD) coupées par la sécante (DA),"
                             : "Par rapport aux droites (AB) et (CD) coupées par la sécante (CB),",
                   2.5);
    EcrireSolution(c,
                   rang == 0 ? "les deux angles marqués en bleu sont correspondants et égaux."
                             : "les deux angles marqués en bleu sont alternes$-internes et égaux.",
                   3.5);
    EcrireSolution(c, "On peut donc affirmer que les droites (AB) et (DC) sont parallèles.", 4.5);
    // A "yes" needs only the theorem, so no solution figure is placed.
    return;
  }
  PlacerFigureSolution(c, 200);
  EcrireSolution(c, "Comme le montre cette figure, les droites (AB) et (DC)", 2.5);
  EcrireSolution(c, "peuvent ne pas être parallèles avec ces deux angles égaux.", 3.5);
  // In this question the equal angles do prove a parallelism, but of the other pair of sides,
  // hence the extra lines.
  if (rang == 1) {
    EcrireSolution(c, "Par contre les droites (DA) et (CB) sont forcément parallèles", 4.5);
    EcrireSolution(c, "car les angles en bleu sont alternes$-internes égaux par", 5.5);
    EcrireSolution(c, "rapport à ces deux droites coupées par la sécante (AC).", 6.5);
  }
  if (Tzone* z = c.zoneFigureSolution) ContreExemple368(z, rang + 1, m);
}

const TexerciceChapitre lignes[] = {
    {366, 367, EnonceTriangleMasque, ValiderTriangleMasque, SolutionTriangleMasque},
    {368, 368, EnonceExo368, nullptr, SolutionExo368},
};

}  // namespace

const TgroupeExercices exercicesReconnaissanceCh09 = lignes;
