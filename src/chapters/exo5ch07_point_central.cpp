// Chapitre 7, « Symétrique d'un point » par une symétrie centrale : le
// symétrique d'un point du réseau lettré, quatre points de grille à placer,
// deux points à placer avec la règle graduée.
#include <cctype>
#include <string>

#include "chapters/exo5ch07.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "exercise_engine/verifications.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"

namespace {

// Sets up and judges three exercises where the pupil finds the image of a point through a centre:
// by naming a lettered point, by moving four points on a grid, or by placing two free points with
// a graduated ruler. Set-up creates the expected images, segments and midpoints hidden, under
// names that the validation, retry and solution functions rebuild to show or hide them. These
// functions therefore depend on set-up having run and on identical spelling of names such as
// "[AA']". In 292 the question's code also travels between them in messageErreur.
constexpr int coursSymetriqueCentral = 1067;
constexpr TCouleur couleurPointMobile = clBleu;
// Z is left out on purpose of the use made of it below: it names the hidden free point of 292, so
// it must not become a letter the pupil can answer.
constexpr const char* lettresReseau = "ABCDEFGHIJKLMNOPQRSTUVWXY";

// ---------------------------------------------------------------- 292

// Le code de la question : le point P, le centre K, l'image S.
constexpr const char* codesExo292[] = {"FMT", "ORU", "MRW", "LLL"};

// The centre's letter is halfway between the other two in the alphabet: in "FMT", F is 6th, M 13th
// and T 20th, and 2 × 13 - 6 = 20. "LLL" is the case where the point is the centre itself.
struct TcodeExo292 {
  std::string p, k, s;
};

// Le code rangé par la mise en place ; un code abîmé se lit comme le premier.
TcodeExo292 CodeExo292(const TdonneesCommunes& c) {
  // The length test guarantees one letter for each substr below; on an empty text, substr(1, 1)
  // would throw std::out_of_range. Only the length is checked, so nothing may store another text
  // in messageErreur while the question is in use.
  const std::string code = c.messageErreur.size() == 3 ? c.messageErreur : codesExo292[0];
  return {code.substr(0, 1), code.substr(1, 1), code.substr(2, 1)};
}

void EnonceExo292(TdonneesCommunes& c) {
  c.nbQuestions = 4;
  c.coursARevoir = coursSymetriqueCentral;
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterGrillePoints(z);
  c.pointsConnus = lettresReseau;
  AjouterPointLibre(z, "Z", clNoir, 0, 0);
  CacherObjet(z, "Z");
  UnChampReponse(c, typeReponsePoint);
  c.baremeQuestion = 1;
  EncadrerEnonce(c, 26, 3.5);
  EcrireEnonce(c, " Quel est le symétrique du point", 2);
  // Must come before CodeExo292, which reads the code back from this field.
  c.messageErreur = LigneDeTable(codesExo292, c.question);
  const TcodeExo292 q = CodeExo292(c);
  // One end is Z, so the segment can later join P to whichever point the pupil names. It stays
  // hidden until a wrong answer has moved Z.
  AjouterSegmentStyle(z, "Z", q.p, clRouge, styleTraitPlein, 2);
  CacherObjet(z, "[Z" + q.p + "]");
  AjouterSegmentStyle(z, q.p, q.s, clRouge, styleTraitPlein, 2);
  CacherObjet(z, "[" + q.p + q.s + "]");
  EcrireEnonce(c, q.p + " par rapport au point " + q.k + " ?", 3);
  c.textesAttendus[1] = q.s;
  c.titreExercice = "Reconnaître le symétrique d'un point par une symétrie centrale";
}

// Le jugement du nom tapé ; faux, le segment du point à celui que l'élève a
// nommé se montre, et l'explication suit.
void ValiderExo292(TdonneesCommunes& c) {
  VerifierQuestionParDefaut(c);
  // The default check has already given the verdict; what follows only explains a false answer.
  if (c.resultatQuestion != resultatFaux) return;
  const std::string tape = c.reponsesSaisies[1].str();
  const std::size_t debut = tape.find_first_not_of(' ');
  if (debut == std::string::npos) return;
  // The cast matters because std::toupper is undefined for a negative char, which an accented byte
  // can be. An answer of "  t" becomes "T".
  const std::string t(1, char(std::toupper(static_cast<unsigned char>(tape[debut]))));
  // A digit, a sign or Z itself names no lettered point, so there is nowhere to move Z and the
  // explanation is skipped.
  if (std::string(lettresReseau).find(t) == std::string::npos) return;
  const TcodeExo292 q = CodeExo292(c);
  Tzone* z = c.zoneFigureEnonce;
  PlacerSurPoint(z, "Z", t);
  MontrerObjet(z, "[Z" + q.p + "]");
  RafraichirZone(z);
  // Naming P itself would give a segment of zero length, so the midpoint wording is replaced. With
  // "LLL" the answer L is the expected one, so this branch concerns questions where P is not the
  // centre.
  if (t == q.p) {
    EcrireSolution(c, q.p + " n'est pas le centre de la symétrie.", 4);
    EcrireSolution(c,
                   "Donc le symétrique du point " + q.p + " par rapport au point " + q.k + " n'est pas le point " +
                       q.p + " lui$-même.",
                   5.5);
  } else {
    EcrireSolution(c, "Le point " + q.k + " n'est pas le milieu du segment [" + q.p + t + "].", 4);
    EcrireSolution(c,
                   "Le symétrique du point " + q.p + " par rapport au point " + q.k + " n'est donc pas le point " +
                       t + ".",
                   5.5);
  }
}

void ReessayerExo292(TdonneesCommunes& c) {
  // The name is rebuilt from the stored code, so messageErreur must still hold it at this point.
  CacherObjet(c.zoneFigureEnonce, "[Z" + CodeExo292(c).p + "]");
  RafraichirZone(c.zoneFigureEnonce);
}

void SolutionExo292(TdonneesCommunes& c) {
  const TcodeExo292 q = CodeExo292(c);
  MontrerObjet(c.zoneFigureEnonce, "[" + q.p + q.s + "]");
  RafraichirZone(c.zoneFigureEnonce);
  // Covers "LLL", where [LL] has no length and the midpoint explanation would say nothing.
  if (q.s == q.p) {
    EcrireSolution(c, "Le centre " + q.p + " de la symétrie est sa propre image.", 2.5);
  } else {
    EcrireSolution(c, "Le point " + q.k + " est le milieu du segment [" + q.p + q.s + "].", 2.5);
    EcrireSolution(c,
                   "Le symétrique du point " + q.p + " par rapport au point " + q.k + " est donc le point " + q.s +
                       ".",
                   4);
  }
}

// ---------------------------------------------------------------- 293

struct TpointPlan {
  double x, y;
};
struct TquestionExo293 {
  TpointPlan a, b, c, d, o;
};
// Each image is 2 × O - P and must land on whole coordinates from -9 to 9 to be reachable. In the
// first row A (4, -2) through O (2, 1) gives (0, 4).
const TquestionExo293 questionsExo293[] = {
    {{4, -2}, {4, -6}, {7, -2}, {7, -4}, {2, 1}},
    {{1, 4}, {-3, 4}, {3, 4}, {3, 2}, {2, -1}},
    {{3, 7}, {6, 6}, {7, 3}, {6, 0}, {3, 4}},
};
constexpr const char* sommetsExo293[] = {"A", "B", "C", "D"};

void EnonceExo293(TdonneesCommunes& c) {
  c.nbQuestions = 3;
  c.baremeQuestion = 3;
  c.coursARevoir = coursSymetriqueCentral;
  EncadrerEnonce(c, 36, 3.5);
  EcrireEnonce(c, "Placer A', B', C' et D' symétriques respectifs", 2);
  EcrireEnonce(c, "de A, B, C, et D par rapport au point O.", 3);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  z->fondVisible = true;
  z->quadrillage = true;
  z->sansAxes = true;
  // The scale is halved before the bounds are recomputed, so they match the view in which the
  // points are then placed.
  z->echelle /= 2;
  CalculerBornes(z);
  // The movable points start side by side at the bottom, A' at (-5, -9) through D' at (-2, -9).
  // They must exist before the segments and midpoints below, which refer to them.
  for (int i = 0; i < 4; ++i)
    AjouterPointGrille(z, std::string(sommetsExo293[i]) + "'", couleurPointMobile, -5 + i, -9, -9, 9, 1, -9, 9, 1,
                       -1, -1.2);
  const TquestionExo293& q = LigneDeTable(questionsExo293, c.question);
  const TpointPlan sommets[] = {q.a, q.b, q.c, q.d};
  for (int i = 0; i < 4; ++i) AjouterPoint(z, sommetsExo293[i], clNoir, sommets[i].x, sommets[i].y, -0.5, -1.2);
  AjouterPoint(z, "O", clNoir, q.o.x, q.o.y, 0.2, 0.2);
  // X1 is the hidden answer key for X', computed from O so that the table needs no image
  // coordinates.
  for (const char* x : sommetsExo293) {
    const std::string image = std::string(x) + "1";
    AjouterSymetriqueCentral(z, image, "O", x, 0, 0, clNoir);
    CacherObjet(z, image);
  }
  for (const char* x : sommetsExo293) {
    AjouterSegmentStyle(z, x, std::string(x) + "'", clRouge, styleTraitPointille, 1);
    CacherObjet(z, "[" + std::string(x) + x + "']");
  }
  for (const char* x : sommetsExo293) {
    const std::string milieu = std::string("Med") + x;
    // This is the midpoint of X and the pupil's X', not the expected centre; shown after a
    // mistake, it reveals how far it lies from O.
    AjouterMilieu(z, milieu, x, std::string(x) + "'", 0, 0, clRouge);
    ChangerEtiquette(z, milieu, "");
    CacherObjet(z, milieu);
  }
  c.titreExercice = "Image d'un point par une symétrie centrale";
}

// X' est-il sur l'image X1 de X ? Sinon le segment [XX'] et son milieu se
// montrent en rouge, et l'explication le dit.
bool VerifierSymetriqueCentreExo293(TdonneesCommunes& c, const std::string& x) {
  Tzone* z = c.zoneFigureEnonce;
  const std::string place = x + "'";
  if (PointsConfondus(z, place, x + "1")) return true;
  AfficherFaux(c);
  MontrerObjet(z, "[" + x + place + "]");
  MontrerObjet(z, "Med" + x);
  RafraichirZone(z);
  EcrireSolution(c, "Le milieu de [" + x + place + "] (en rouge) n'est pas O.", 2.5);
  return false;
}

void ValiderExo293(TdonneesCommunes& c) {
  // Stops at the first misplaced point, so a single segment is shown and the explanations, all
  // written at height 2.5, cannot overlap.
  for (const char* x : sommetsExo293)
    if (!VerifierSymetriqueCentreExo293(c, x)) return;
  AccepterReponse(c);
}

void ReessayerExo293(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // All four pairs are hidden because the validator does not record which one it revealed.
  for (const char* x : sommetsExo293) {
    CacherObjet(z, "[" + std::string(x) + x + "']");
    CacherObjet(z, std::string("Med") + x);
  }
  RafraichirZone(z);
}

void SolutionExo293(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  for (const char* x : sommetsExo293) MontrerObjet(z, "[" + std::string(x) + x + "']");
  RafraichirZone(z);
  EcrireSolution(c, "O est bien le milieu des segments [AA'], [BB'], [CC'] et [DD'].", 2.5);
}

// ---------------------------------------------------------------- 294

void EnonceExo294(TdonneesCommunes& c) {
  c.nbQuestions = 1;
  c.baremeQuestion = 3;
  c.coursARevoir = coursSymetriqueCentral;
  PlacerFigureEnonce(c);
  ImposerOutil(c, typeOutilRegleGraduee);
  EncadrerEnonce(c, 33, 4.5);
  EcrireEnonce(c, "Utiliser $LPoutils;la règle graduée; pour placer les", 2);
  EcrireEnonce(c, "points A' et B' symétriques des points A", 3);
  EcrireEnonce(c, "et B par rapport au point O.", 4);
  Tzone* z = c.zoneFigureEnonce;
  AjouterPoint(z, "O", clNoir, 0, 1, 0.2, 0.2);
  AjouterPoint(z, "A", clNoir, 2, 0, 0.2, 0.2);
  AjouterPoint(z, "B", clNoir, -4, 1.5, 0.2, 0.2);
  // The targets are A1 (-2, 2), from A (2, 0) through O (0, 1), and B1 (4, 0.5), from B (-4, 1.5).
  AjouterSymetriqueCentral(z, "A1", "O", "A", 0, 0, clNoir);
  CacherObjet(z, "A1");
  AjouterSymetriqueCentral(z, "B1", "O", "B", 0, 0, clNoir);
  CacherObjet(z, "B1");
  AjouterPointLibre(z, "A'", couleurPointMobile, 0, -3);
  AjouterPointLibre(z, "B'", couleurPointMobile, 1, -3);
  DefinirAimants(z, "O");
  c.titreExercice = "Symétrique d'un point avec une règle graduée";
  c.texteSolution = "Les deux points sont bien placés.";
}

void ValiderExo294(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // A' and B' move freely, without a grid, so they are judged with PointsProches instead of the
  // PointsConfondus used in 293. Both results are stored before any decision, so two mistakes are
  // both listed.
  z->drapeaux[1] = PointsProches(z, "A1", "A'");
  z->drapeaux[2] = PointsProches(z, "B1", "B'");
  if (z->drapeaux[1] && z->drapeaux[2]) return AccepterReponse(c);
  if (!z->drapeaux[1]) AjouterLigneSolution(c, "A' est mal placé");
  if (!z->drapeaux[2]) AjouterLigneSolution(c, "B' est mal placé");
  AjouterLigneSolution(c, "Méthode : placer le centre de la règle sur le point O.");
  AjouterLigneSolution(c, "Faire pivoter la règle jusqu'à l'un des 2 points.");
  AjouterLigneSolution(c, "Placer le symétrique à égale distance du centre.");
  // Au second essai, la règle est posée sur O, vers A.
  if (c.essai > 1) {
    PlacerOutil(z, 1, "O", "A");
    RafraichirZone(z);
  }
  AfficherFaux(c);
}

// Row 294 has neither a solution nor a retry function; its closing sentence is the texteSolution
// stored at set-up.
const TexerciceChapitre lignes[] = {
    {292, 292, EnonceExo292, ValiderExo292, SolutionExo292, ReessayerExo292},
    {293, 293, EnonceExo293, ValiderExo293, SolutionExo293, ReessayerExo293},
    {294, 294, EnonceExo294, ValiderExo294},
};

}  // namespace

const TgroupeExercices exercicesPointCentralCh07 = lignes;
