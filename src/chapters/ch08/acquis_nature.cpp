// Chapitre 8, « Revoir les acquis » : reconnaître la nature d'un quadrilatère
// tiré au hasard avec ses codages (une case à cliquer), et compléter un
// quadrilatère particulier sur la grille de points lettrés (une lettre tapée).
#include <string>
#include <utility>

#include "chapters/ch08/exo5ch08.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- 309

// Les formes : leur code est aussi le numéro de leur case et de sa légende.
constexpr int cerfVolantExo309 = 1;
constexpr int carreExo309 = 2;
constexpr int rectangleExo309 = 3;
constexpr int losangeExo309 = 4;
constexpr int autreExo309 = 5;
constexpr int nbFormesExo309 = 5;

struct TformeExo309 {
  const char* legende;
  double demiLargeur;
  const char* nom;  // le mot de la solution
};
const TformeExo309 formesExo309[nbFormesExo309] = {
    {"cerf$-volant", 7, "cerf$-volant"},
    {"carré", 4, "carré"},
    {"rectangle seulement", 7.5, "rectangle non carré"},
    {"losange seulement", 7, "losange non carré"},
    {"autre", 1.5, "quadrilatère autre"},
};

bool EstUnDe(int code, std::initializer_list<int> codes) {
  for (int k : codes)
    if (k == code) return true;
  return false;
}

// Les cinq formes de la série dans un ordre tiré, chacune une fois.
void MelangerFormesExo309(Tzone* z) {
  for (int i = 1; i <= nbFormesExo309; ++i) z->valeurs[i] = i;
  for (int i = 1; i <= nbFormesExo309 - 1; ++i) {
    const int j = Hasard(6 - i);
    z->valeurs[6] = z->valeurs[i];
    z->valeurs[7] = z->valeurs[i + j];
    z->valeurs[i] = z->valeurs[7];
    z->valeurs[i + j] = z->valeurs[6];
  }
}

void EnonceExo309(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  c.baremeQuestion = 1;
  c.choixUnique = true;
  c.validerVisible = false;  // un clic répond
  c.nbQuestions = 5;
  PlacerCases(c, 5, 1, 20, 200);
  c.nbCases = nbFormesExo309;
  EncadrerEnonce(c, 31.5, 2.5);
  EcrireEnonce(c, "Le quadrilatère représenté est un ...", 2);
  for (int k = 1; k <= nbFormesExo309; ++k)
    EcrireCase(c, k, k, formesExo309[k - 1].legende, formesExo309[k - 1].demiLargeur);
  PlacerFigureEnonce(c);

  Tzone* z = c.zoneFigureEnonce;
  // Un nouvel ordre à chaque série ; un ordre qui n'a jamais été tiré aussi.
  bool ordreTire = c.question > 1;
  for (int i = 1; i <= nbFormesExo309; ++i) ordreTire = ordreTire && z->valeurs[i] >= 1 && z->valeurs[i] <= nbFormesExo309;
  if (!ordreTire) MelangerFormesExo309(z);
  const int code = z->valeurs[RangQuestion(c, nbFormesExo309) + 1];
  c.caseJuste = code;

  // OA = 3, la figure tournée d'un nombre entier de degrés tiré.
  AjouterPoint(z, "O", clNoir, 0, 0, 0, 0);
  AjouterPoint(z, "I", clNoir, 3, 0, 0, 0);
  AjouterRotation(z, "A", "O", "I", Hasard(360), 0, 0, clNoir);
  z->reels[1] = EstUnDe(code, {cerfVolantExo309, carreExo309, losangeExo309}) ? 90 : Hasard(40) + 40;
  z->reels[2] = EstUnDe(code, {carreExo309, rectangleExo309}) ? 1 : Hasard(20) * 0.01 + 0.6;
  z->reels[3] = EstUnDe(code, {carreExo309, rectangleExo309, losangeExo309}) ? 1 : Hasard(20) * 0.01 + 1.2;
  z->reels[4] = code != autreExo309 ? 1 : Hasard(20) * 0.01 + 1.2;
  AjouterSimilitude(z, "B", "O", "A", z->reels[1], z->reels[2], 0, 0, clNoir);
  AjouterPointSurDroite(z, "C", "O", "A", -z->reels[3], 0, 0, clNoir);
  AjouterPointSurDroite(z, "D", "O", "B", -z->reels[4], 0, 0, clNoir);
  CacherObjets(z, {"A", "B", "C", "D", "O", "I"});

  if (EstUnDe(code, {carreExo309, rectangleExo309})) {
    AjouterAngleDroit(z, "m1", "A", "B", "D", 0.5, clNoir, 0);
    AjouterAngleDroit(z, "m12", "B", "A", "C", 0.5, clNoir, 0);
    AjouterAngleDroit(z, "m13", "C", "B", "D", 0.5, clNoir, 0);
    AjouterAngleDroit(z, "m14", "D", "A", "C", 0.5, clNoir, 0);
  }
  if (EstUnDe(code, {cerfVolantExo309, carreExo309, losangeExo309})) {
    // Le cerf-volant : [AB] = [AD] d'une part, [BC] = [DC] de l'autre.
    const bool cerf = code == cerfVolantExo309;
    AjouterCodageSegment(z, "m2", "A", "B", 0.2, clNoir, codageSegmentDouble);
    AjouterCodageSegment(z, "m22", "B", "C", 0.2, clNoir, cerf ? codageSegmentSimple : codageSegmentDouble);
    AjouterCodageSegment(z, "m23", "D", "C", 0.2, clNoir, cerf ? codageSegmentSimple : codageSegmentDouble);
    AjouterCodageSegment(z, "m24", "A", "D", 0.2, clNoir, codageSegmentDouble);
  }
  AjouterPolygone(z, "p1", "A B C D", clNoir);
  c.titreExercice = "Reconnaître la nature d'un quadrilatère";
}

void SolutionExo309(TdonneesCommunes& c) {
  const int code = c.caseJuste >= 1 && c.caseJuste <= nbFormesExo309 ? c.caseJuste : autreExo309;
  c.texteSolution = formesExo309[code - 1].nom;
  EcrireSolution(c, "Le quadrilatère est un " + c.texteSolution + ".", 2.5);
}

// ---------------------------------------------------------------- 310

// Sur la grille de points lettrés : le début du nom, le point attendu, le
// quadrilatère complet et la phrase de la solution.
struct TquestionExo310 {
  const char* ligne4;
  const char* attendu;
  const char* sommets;
  const char* solution;
};
const TquestionExo310 questionsExo310[] = {
    {"UKE... soit un cerf$-volant.", "W", "U K E W", "Le quadrilatère UKEW est bien un cerf$-volant."},
    {"LHT... soit un rectangle.", "X", "L H T X", "Le quadrilatère LHTX est bien un rectangle."},
    {"SVM... soit un losange.", "J", "S V M J", "Le quadrilatère SVMJ est bien un losange."},
    {"TVF... soit un carré.", "D", "T V F D", "Le quadrilatère TVFD est bien un carré."},
};

void EnonceExo310(TdonneesCommunes& c) {
  c.nbQuestions = 4;
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  AjouterGrillePoints(z);
  c.pointsConnus = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  UnChampReponse(c, typeReponsePoint);
  c.baremeQuestion = 1;
  EncadrerEnonce(c, 30.5, 4.5);
  const TquestionExo310& q = LigneDeTable(questionsExo310, c.question);
  EcrireLignesEnonce(c, {{2, "  Quel point faut$-il mettre à la place"},
                         {3, "des pointillés pour que le quadrilatère"},
                         {4, q.ligne4}});
  c.textesAttendus[1] = q.attendu;
  AjouterPolygone(z, "p1", q.sommets, clLime);
  ChangerEpaisseur(z, "p1", 2);
  CacherObjet(z, "p1");  // l'élève ne voit que la grille
  c.titreExercice = "Compléter un quadrilatère particulier";
}

void SolutionExo310(TdonneesCommunes& c) {
  MontrerObjet(c.zoneFigureEnonce, "p1");
  EcrireSolution(c, LigneDeTable(questionsExo310, c.question).solution, 2.5);
}

const TexerciceChapitre lignes[] = {
    {309, 309, EnonceExo309, nullptr, SolutionExo309},
    {310, 310, EnonceExo310, nullptr, SolutionExo310},
};

}  // namespace

const TgroupeExercices exercicesNatureCh08 = lignes;
