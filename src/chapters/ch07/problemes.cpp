// Chapitre 7, « Problèmes » : un losange et un rectangle de centre O. Placer E
// avec l'instrument imposé, puis F, son symétrique par rapport à O, puis
// calculer une longueur et un angle. Les questions s'enchaînent : chacune
// montre ce que la précédente a fait placer.
#include <string>

#include "chapters/ch07/exo5ch07.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/verifications.h"
#include "page_engine/createurs.h"
#include "page_engine/geometrie.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"

namespace {

// Ce qui distingue le losange du rectangle.
struct TproblemeCh07 {
  // Title, statement and tool vary from problem to problem, while the code below is shared and
  // draws everything specific from this record.
  const char* titre;
  double largeurCadre;
  // One entry for each line of the statement; EnonceProblemeCh07 sets them at heights 1.9, 3.2 and
  // 4.5.
  const char* enonce[3];
  // The tool imposed for the two placing questions; it is also compared with the saved tool before
  // that one is restored.
  int outil;
  // Expected answers to question 3. They are typed in by hand, not measured on the figure, so a
  // change to the figure's dimensions must be carried over here and into the solution text.
  double cf, angleACF;
  // Les sommets, O et les points cachés E0 et F0.
  void (*figure)(Tzone* z);
  // One row per question, then up to six lines with their height. The longest row, question 3 of
  // exercise 304, fills five.
  TligneBalisee solutions[3][6];
};

// Losange de côté 5, BAO = 26° ; E0 symétrique de D par rapport à (AB).
void FigureExo304(Tzone* z) {
  AjouterPoint(z, "O", clNoir, 0, 0, -1.2, 0.2);
  // OD = 5 sin 26° ≈ 2.19 and OA = 5 cos 26° ≈ 4.49 on perpendicular axes, so AD = 5 and the angle
  // at A is 26° by construction. B and C then follow by symmetry about O.
  AjouterPoint(z, "D", clNoir, 5 * SinDegres(26), 0, 0.2, -1.2);
  AjouterSymetriqueCentral(z, "B", "O", "D", -1.2, 0.2, clNoir);
  AjouterPoint(z, "A", clNoir, 0, 5 * CosDegres(26), 0.2, -1.2);
  AjouterSymetriqueCentral(z, "C", "O", "A", -1.2, 0.2, clNoir);
  // The line has to exist as an object because E0 is defined by reflection in it. It is hidden at
  // once, so the pupil is not shown the axis.
  AjouterDroite(z, "A", "B", clNoir, styleTraitPlein, 1);
  CacherObjet(z, "(AB)");
  AjouterSymetriqueAxial(z, "E0", "(AB)", "D", -1.2, 0.2, clNoir);
  CacherObjet(z, "E0");
}

// Rectangle de largeur BC = 3, BAO = 32° ; E0 sur [DA) avec DE = 8/5 DA.
void FigureExo305(Tzone* z) {
  // Half the height is 1.5 and tan 32° = 1.5 / |x|, hence x ≈ -2.40. [AB] is horizontal, A being
  // top left and D bottom left.
  const double x = -1.5 / TanDegres(32);
  AjouterPoint(z, "O", clNoir, 0, 0, -1.2, 0.2);
  AjouterPoint(z, "A", clNoir, x, 1.5, -1.5, -0.5);
  AjouterSymetriqueCentral(z, "C", "O", "A", 0.3, -0.5, clNoir);
  AjouterPoint(z, "D", clNoir, x, -1.5, -1.2, 0.2);
  AjouterSymetriqueCentral(z, "B", "O", "D", 0.2, -1.2, clNoir);
  // The factor 1.6 is 8/5, counted from D: E0 has ordinate -1.5 + 1.6 × 3 = 3.3, which is 1.8
  // above A, the value expected for CF.
  AjouterPointSurDroite(z, "E0", "D", "A", 1.6, -1.2, 0.2, clNoir);
  CacherObjet(z, "E0");
}

const TproblemeCh07 exo304 = {
    "Construction et calculs à partir d'un losange",
    43.5,
    {"ABCD est un losange de centre O et de périmètre 20.",
     "$3BAO$1 = 26°. E est le symétrique de D par rapport  à la",
     "droite (AB). F est le symétrique de E par rapport à O."},
    typeOutilEquerreGraduee,
    5,
    78,
    FigureExo304,
    {{{2.5, "E est bien symétrique de D par rapport à la droite (AB)."}},
     {{2.5, "F est bien symétrique de E par rapport à O."}},
     {{2.5, "a. Le losange a 4 côtés égaux : AD = 5. [AD] et [AE] sont symétriques par rapport à (AB) : AE = 5."},
      {3.8, "    O est le centre de ABCD donc [AE] et [CF] sont symétriques par rapport à O : CF = 5."},
      {5.1,
       "b. (AC) et (BD) sont les axes de symétrie du losange. Par symétrie d'axe (AC) : $3DAO$1 = $3BAO$1 = 26°."},
      {6.4, "    Par symétrie d'axe (AB) : $3EAB$1 = $3BAD$1 = 52°. Donc $3CAE$1 = 52° + 26° = 78°."},
      {7.7, "    Par symétrie de centre O : $3ACF$1 = $3CAE$1 = 78°."}}},
};

const TproblemeCh07 exo305 = {
    "Construction et calculs à partir d'un rectangle",
    46.5,
    {"ABCD est un rectangle de centre O. BC = 3. $3BAO$1 = 32°.",
     "E est le point de la demi$-droite [DA) tel que DE = $F8;5; DA.",
     "F est le symétrique de E par rapport à O."},
    typeOutilRegleGraduee,
    1.8,
    122,
    FigureExo305,
    {{{2.5, "E est bien le point de la demi$-droite [DA) tel que DE = $F8;5; DA."}},
     {{2.5, "F est bien symétrique de E par rapport à O."}},
     {{2.5, "a. ABCD est un rectangle : DA = BC = 3.    DE = $F8;5; DA = $F24; 5; = 4,8.    AE =  4,8 - 3 = 1,8."},
      {4, "    O est le centre de ABCD donc [AE] et [CF] sont symétriques par rapport à O : CF = 1,8."},
      {5.5,
       "b. E est un point de la droite (DA) et ABCD est un rectangle : $3EAB$1 = 90°. Donc $3CAE$1 = 90° + 32° = "
       "122°."},
      {7, "    Par symétrie de centre O : $3ACF$1 = $3CAE$1 = 122°."}}},
};

// Any number other than 305 falls back on the rhombus, so the result always refers to a valid
// problem.
const TproblemeCh07& ProblemeCh07(const TdonneesCommunes& c) { return c.exercice == 305 ? exo305 : exo304; }

// Un point que l'élève a placé, remis à sa place exacte, fixe et noir.
void PoserPointPlace(Tzone* z, const std::string& nom, const std::string& cible) {
  // The point nom must already exist, as must its hidden target cible. Fixing it keeps later
  // questions from resting on a point that the pupil could still drag.
  PlacerSurPoint(z, nom, cible);
  FixerObjet(z, nom);
  ChangerCouleur(z, nom, clNoir);
}

void EnonceProblemeCh07(TdonneesCommunes& c) {
  const TproblemeCh07& p = ProblemeCh07(c);
  // q runs from 1 to 3 and decides which objects are added below.
  const int q = RangQuestion(c, 3) + 1;
  PoserExerciceCh07(c, {p.titre, 3, 4, 0});
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  // The bounds depend on the scale, so they are recomputed straight after it is reduced.
  z->echelle *= 0.9;
  CalculerBornes(z);
  // Question 3 is a calculation, so no tool is imposed there.
  if (q <= 2) {
    ImposerOutil(c, p.outil);
    c.reponseAcceptee = true;
    // L'instrument là où l'élève l'a laissé à la fin de la première question ;
    // une série reprise à la deuxième garde celui qui vient d'être imposé.
    if (q == 2 && c.nbOutilsSauves == 1 && c.sauvegardeOutils[1].genre == p.outil) RestaurerOutils(c);
  }
  const TligneBalisee enonce[] = {{1.9, p.enonce[0]}, {3.2, p.enonce[1]}, {4.5, p.enonce[2]}};
  EcrireEnonceCh07(c, p.largeurCadre, 6.2, enonce);
  // The figure comes first: F0 is built from its O and E0, and the polygon and diagonals from its
  // A, B, C and D.
  p.figure(z);
  // The target for F is derived from the exact E0, not from the pupil's E, so the small error
  // allowed on E does not carry over to F. In exercise 305, E0 (-2.40, 3.3) gives F0 (2.40, -3.3).
  AjouterSymetriqueCentral(z, "F0", "O", "E0", -1.2, 0.2, clNoir);
  CacherObjet(z, "F0");
  // E is created free in every question, and from question 2 on it is moved to its exact place. F
  // can therefore start from the same spot, which E has left.
  AjouterPointLibre(z, "E", couleurPointMobile, -3.5, 3.5);
  DeplacerEtiquette(z, "E", -1.5, -1.3);
  if (q >= 2) {
    PoserPointPlace(z, "E", "E0");
    AjouterPointLibre(z, "F", couleurPointMobile, -3.5, 3.5);
    DeplacerEtiquette(z, "D", 0.2, 0.3);
  }
  // These segments need E and F in their final places: [AE] and [CF] are the two equal lengths
  // that the solution compares.
  if (q == 3) {
    PoserPointPlace(z, "F", "F0");
    AjouterSegment(z, "A", "E", clNoir);
    AjouterSegment(z, "C", "F", clNoir);
    AjouterSegment(z, "E", "F", clBleu);
  }
  AjouterPolygone(z, "p1", "A B C D", clNoir);
  AjouterSegment(z, "A", "C", clBleu);
  AjouterSegment(z, "B", "D", clBleu);
  switch (q) {
    case 1:
      EcrireEnonce(c, "1/ Placer le point E.", 5.8);
      DefinirAimants(z, "O A B C D");
      break;
    case 2:
      EcrireEnonce(c, "2/ Placer le point F.", 5.8);
      // E joins the list here because F is built from it.
      DefinirAimants(z, "O A B C D E");
      break;
    default:
      EcrireEnonce(c, "3/ Calculer :  a. CF  b. $3ACF$1", 5.8);
      DefinirNombreReponses(c, 2);
      EtiqueterReponsesAB(c);
      // Answers are numbered from 1: a is the length CF, b the angle. The decimal type is needed
      // for a length such as 1.8.
      c.typesReponses[1] = typeReponseDecimal;
      c.typesReponses[2] = typeReponseDecimal;
      c.valeursAttendues[1] = p.cf;
      c.valeursAttendues[2] = p.angleACF;
      break;
  }
  c.texteSolution = "";
}

// Questions 1 and 2 compare the position of the moved point with its hidden target; question 3
// goes through the ordinary check of typed values.
void ValiderProblemeCh07(TdonneesCommunes& c) {
  if (c.question >= 3) return VerifierQuestionParDefaut(c);
  const bool placerE = c.question <= 1;
  if (PointsProches(c.zoneFigureEnonce, placerE ? "E" : "F", placerE ? "E0" : "F0")) {
    AccepterReponse(c);
    // Saved only once E is accepted, for EnonceProblemeCh07 to put the tool back at question 2.
    // Nothing is saved after F, since question 3 uses no tool.
    if (placerE) SauverOutils(c);
    return;
  }
  AjouterLigneSolution(c, placerE ? "Le point E n'est pas bien placé." : "Le point F n'est pas bien placé.");
  AfficherFaux(c);
}

void SolutionProblemeCh07(TdonneesCommunes& c) {
  // The row depends on the question alone, not on what the pupil answered.
  EcrireLignesBaliseesSolution(c, LigneDeTable(ProblemeCh07(c).solutions, c.question));
}

// Both exercises share one row and the same three functions; ProblemeCh07 tells them apart by
// number.
const TexerciceChapitre lignes[] = {
    {304, 305, EnonceProblemeCh07, ValiderProblemeCh07, SolutionProblemeCh07},
};

}  // namespace

const TgroupeExercices exercicesProblemesCh07 = lignes;
