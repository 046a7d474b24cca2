// Chapitre 3 : « Revoir les acquis » (117 à 123) et « Notion de nombre
// relatif » (125 à 127).
#include <string>

#include "chapters/ch03/exo5ch03.h"
#include "chapters/conseil_point_virgule.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/couleurs.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"

namespace {

// Short form used wherever a number is put into a sentence, so that 6.3 reads 6,3. Values meant
// for comparison stay as doubles.
std::string V(double x) { return ReelEnTexteVirgule(x); }

// La bande graduée de 117 et 118 : une unité de la zone vaut 0,1 ; B, F et C
// portent 8, 7 et 6 ; le réseau rose marque les centièmes de 6 à 9.
void PlacerBandeGraduee(TdonneesCommunes& c) {
  PlacerFigureEnonceEn(c, 80, 120, 620, 50);
  Tzone* z = c.zoneFigureEnonce;
  z->fondVisible = true;
  z->quadrillage = true;
  z->sansAxes = true;
  // Scale and steps are set before the bounds are calculated, and objects are added after that. A
  // step of 0.2 in the zone is worth 0.02 on the strip.
  z->echelle = 25;
  z->pasX = 0.2;
  z->pasY = 0.2;
  CalculerBornes(z);
  const struct {
    const char* nom;
    double x;
    const char* etiquette;
  } reperes[] = {{"B", 10, "8"}, {"C", -10, "6"}, {"F", 0, "7"}};
  // The positions agree with AbscisseBande: -10, 0 and 10 read 6, 7 and 8. Moving one of them
  // means changing that formula and its inverse in EnonceExo117.
  for (const auto& r : reperes) {
    AjouterPoint(z, r.nom, clNoir, r.x, 0, -0.9, 0.2);
    // Only the label becomes a number. The object keeps its name, which the line (CB) below and
    // the perpendicular of EnonceExo118 rely on.
    ChangerEtiquette(z, r.nom, r.etiquette);
  }
  const struct {
    const char* nom;
    double x, y;
  } cadre[] = {{"D", -12, -1}, {"E", -11, -1}, {"G", -12, 0}};
  // D is the corner of the pink network, with E one unit to its right and G one unit above. They
  // only define the network, so they are hidden.
  for (const auto& p : cadre) {
    AjouterPoint(z, p.nom, clNoir, p.x, p.y, -0.8, 0.2);
    CacherObjet(z, p.nom);
  }
  AjouterReseau(z, "q1", "D", "E", "G", 30, 2, couleurRoseClair);
  AjouterDroite(z, "C", "B", clNoir, 1, 1);
}

// L'abscisse lue sur la bande d'un point de la zone.
double AbscisseBande(double x) { return x / 10 + 7; }

void EnonceExo117(TdonneesCommunes& c) {
  static constexpr double abscisses[] = {6.3, 7.46, 7.04, 6.88};
  c.nbQuestions = 4;
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 28, 2.5);
  EcrireEnonce(c, "Quelle est l'abscisse du point M ?", 2);
  c.titreExercice = "Revoir les acquis - Lire l'abscisse d'un point";
  PlacerBandeGraduee(c);
  // RangQuestion serves as an index from 0, so its bound must equal both the table length and
  // nbQuestions.
  const double v = abscisses[RangQuestion(c, 4)];
  c.valeursAttendues[1] = v;
  Tzone* z = c.zoneFigureEnonce;
  // Inverse of AbscisseBande: 7.46 is placed at 4.6 and 6.3 at -7.
  const double x = (v - 7) * 10;
  AjouterPoint(z, "M", clNoir, x, 0, -0.5, -1.5);
  // M keeps its label but is given no thickness. The visible mark is the short vertical segment
  // from P to N, 0.3 on either side of the line, whose two ends are hidden.
  ChangerEpaisseur(z, "M", 0);
  AjouterPoint(z, "N", clNoir, x, 0.3, -0.5, -1.5);
  CacherObjet(z, "N");
  AjouterPoint(z, "P", clNoir, x, -0.3, -0.5, -1.5);
  CacherObjet(z, "P");
  AjouterSegmentStyle(z, "P", "N", clNoir, 1, 1);
  c.texteSolution = "Le point M a pour abscisse " + V(v) + ".";
}

void EnonceExo118(TdonneesCommunes& c) {
  // Each target is an even number of hundredths and so falls on a multiple of 0.2 in zone units:
  // 6.44 is at -5.6 and 5.82 at -11.8. A target such as 6.45 would be at -5.5, between two steps.
  static constexpr double cibles[] = {6.44, 5.82, 7.08, 7.86};
  c.nbQuestions = 4;
  EncadrerEnonce(c, 31, 2.5);
  c.titreExercice = "Revoir les acquis - Placer un point selon son abscisse";
  PlacerBandeGraduee(c);
  Tzone* z = c.zoneFigureEnonce;
  // M is created at -11, which reads 5.9 and equals none of the targets, so no question opens with
  // the point already in place.
  AjouterPointGrille(z, "M", couleurPointMobile, -11, 0, -12, 12, 0.2, 0, 0, 1, 0.2, -1.2);
  AjouterPerpendiculaire(z, "d1", "M", "(CB)", couleurPointMobile, 1, 1);
  const double cible = cibles[RangQuestion(c, 4)];
  // Kept in the zone for TesterAbscisseExo118, which compares the position of M with it when the
  // answer is checked.
  z->reels[1] = cible;
  EcrireEnonce(c, "Placer le point M d'abscisse " + V(cible) + ".", 2);
  c.texteSolution = "Le point M a pour abscisse " + V(cible) + ".";
}

// L'abscisse atteinte par M, gardée dans reels[2] ; juste quand c'est la cible.
bool TesterAbscisseExo118(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  z->reels[2] = AbscisseBande(AbscisseObjet(z, "M"));
  // The abscissa has gone through a division and an addition in floating point, so a plain == with
  // a literal such as 6.44 would be fragile.
  return Egal(z->reels[2], z->reels[1]);
}

void ValiderExo118(TdonneesCommunes& c) {
  // The test has to run first even when the answer is wrong, because it fills reels[2], the
  // position quoted in the message below.
  if (TesterAbscisseExo118(c)) return AccepterReponse(c);
  EcrireSolution(c, "Le point M a pour abscisse " + V(c.zoneFigureEnonce->reels[2]) + ".", 2.5);
  AfficherFaux(c);
}

void PoserComparaisonExo119(TdonneesCommunes& c, double a, double b) {
  EcrireEnonce(c, "Comparer " + V(a) + " et " + V(b) + ".", 2);
  const char* signes[] = {" < ", " = ", " > "};
  // The loop fixes the meaning of the boxes: 1 is "less than", 2 is "equal" and 3 is "greater
  // than". The choice of caseJuste depends on this order.
  for (int k = 1; k <= 3; ++k) EcrireCase(c, k, k, V(a) + signes[k - 1] + V(b), 4);
  // Equality is tested first, so the second test can only mean strictly greater. For 4.08 and 4.71
  // the right box is 1; for 19.9 and 19.19 it is 3.
  c.caseJuste = Egal(a, b) ? 2 : a >= b ? 3 : 1;
}

void EnonceExo119(TdonneesCommunes& c) {
  // The order of these pairs is tied to the cases of SolutionExo119, whose sentences quote the
  // numbers. The pairs 8.235 and 8.27, and 19.9 and 19.19, show that the longer decimal is not
  // always the greater.
  static constexpr double donnees[][2] = {{34.7, 6.83}, {4.08, 4.71}, {8.235, 8.27}, {19.9, 19.19}};
  c.nbQuestions = 4;
  PoserChoixUnique(c, 3, 40);
  EncadrerEnonce(c, 22, 3);
  EcrireEnonce(c, "(Sélectionner la bonne réponse avec la souris)", 4.5);
  c.titreExercice = "Revoir les acquis - Comparer deux décimaux";
  const auto& d = donnees[RangQuestion(c, 4)];
  PoserComparaisonExo119(c, d[0], d[1]);
}

void SolutionExo119(TdonneesCommunes& c) {
  // c.question counts from 1 here, while RangQuestion gives the matching index from 0. Any other
  // number writes nothing.
  switch (c.question) {
    case 1:
      EcrireSolution(c, "On compare les parties entières : 34 > 6 donc 34,7 > 6,83.", 2.5);
      break;
    case 2:
      EcrireSolution(c, "Les deux nombres ont la même partie entière : 4.", 2.5);
      EcrireSolution(c, "Pour le chiffre des dixièmes : 0 < 7 donc 4,08 < 4,71.", 4);
      break;
    case 3:
      EcrireSolution(c, "Les deux nombres ont la même partie entière : 8.", 2.5);
      EcrireSolution(c, "Ils ont le même chiffre des dixièmes : 2.", 4);
      EcrireSolution(c, "Pour le chiffre des centièmes : 3 < 7 donc 8,235 < 8,27.", 5.5);
      break;
    case 4:
      EcrireSolution(c, "Les deux nombres ont la même partie entière : 19.", 2.5);
      EcrireSolution(c, "Pour le chiffre des dixièmes : 9 > 1 donc 19,9 > 19,19.", 4);
      break;
  }
}

void EnonceExo120(TdonneesCommunes& c) {
  static const char* const croissant[] = {"Ranger par ordre croissant :",
                                          "(c'est$-à$-dire du plus petit au plus grand)"};
  static const char* const decroissant[] = {"Ranger par ordre décroissant :",
                                            "(c'est$-à$-dire du plus grand au plus petit)"};
  static const struct {
    // Points to one of the two instruction pairs above, first the order asked for and then its
    // explanation. Several questions share the same pair.
    const char* const* consigne;
    const char *nombres, *attendu, *solution;
  } questions[] = {
      {croissant, "6,23 ; 6,4 ; 6,17", "6.17;6.23;6.4", "6,17 < 6,23 < 6,4."},
      {decroissant, "0,7 ; 0,41 ; 0,314", "0,7;0,41;0,314", "0,700 > 0,410 > 0,314."},
      {croissant, "23,02 ; 19,4 ; 19,33 ; 19,357", "19.33;19.357;19.4;23.02", "19,33 < 19,357 < 19,4 < 23,02."},
      {decroissant, "3,45 ; 3,5 ; 3,449 ; 3,4491", "3.5;3.45;3.4491;3.449", "3,5 > 3,45 > 3,4491 > 3,449."},
  };
  c.nbQuestions = 4;
  UnChampReponse(c, typeReponseListe);
  EncadrerEnonce(c, 32, 4.5);
  // The answer is a list separated by semicolons, which leaves the comma free for the decimals.
  ConseilPointVirgule(c, 7);
  c.titreExercice = "Revoir les acquis - Ranger des décimaux";
  const auto& q = questions[RangQuestion(c, 4)];
  EcrireEnonce(c, q.consigne[0], 2);
  EcrireEnonce(c, q.consigne[1], 3);
  EcrireEnonce(c, q.nombres, 4);
  // The order expected depends on the question, so the instruction, the list and the solution must
  // be edited together.
  c.textesAttendus[1] = q.attendu;
  c.texteSolution = q.solution;
}

// Un dixième ou un centième de 1 à 9 tiré au hasard.
double Chiffre(double rang) { return (Hasard(9) + 1) / rang; }

void EnonceExo121(TdonneesCommunes& c) {
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 17, 3.5);
  EcrireRemarqueHasard(c, 7);
  EcrireEnonce(c, "  Calculer :", 2);
  c.titreExercice = "Revoir les acquis - Calculer une somme";
  // Les tirages dans l'ordre où ils sont écrits.
  double t1 = (Hasard(60) + 20) / 10.0;
  // The second draw is a separate statement because C++ does not fix which operand of + is
  // evaluated first, and two calls to Hasard in one sum could swap. t1 runs from 2.01 to 7.99 and
  // its hundredths digit is never 0.
  t1 += Chiffre(100);
  double t2 = Hasard(10) + 2;
  // t2 runs from 2.1 to 11.9, with a tenths digit that is never 0.
  t2 += Chiffre(10);
  double t3 = Hasard(80) / 10.0 + 1;
  // t3 runs from 1.01 to 8.99. Like t1 it has two decimals against one for t2, so the digits have
  // to be lined up.
  t3 += Chiffre(100);
  Tzone* z = c.zoneTexteEnonce;
  z->reels[1] = t1;
  z->reels[2] = t2;
  z->reels[3] = t3;
  // The same string opens both the question and the solution, so the two show identical terms.
  const std::string somme = V(t1) + " + " + V(t2) + " + " + V(t3);
  EcrireEnonce(c, somme, 3);
  c.valeursAttendues[1] = t1 + t2 + t3;
  c.texteSolution = somme + " = " + V(t1 + t2 + t3);
}

void EnonceExo122(TdonneesCommunes& c) {
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 16, 3.5);
  EcrireRemarqueHasard(c, 7);
  EcrireEnonce(c, "Calculer :", 2);
  c.titreExercice = "Revoir les acquis - Calculer une différence";
  // The integer a is added to both numbers and cancels in the difference. It changes their size
  // without changing the answer.
  const int a = Hasard(50) + 10;
  // b is the whole part of the gap, and the 1 added to p covers the case b = 0.
  const int b = Hasard(30);
  const double dixiemes = Chiffre(10);
  const double d = Chiffre(10);
  // The hundredth belongs to q alone, so p has one decimal and q has two. In the tightest case, a
  // = 10, b = 0, then 0.1, 0.9 and 0.09, the question is 11,1 - 10,99 and the answer 0,11.
  const double e = Chiffre(100);
  // p - q = b + 1 + (c - d) / 10 - e / 100 >= 0,11 : toujours positive.
  const double p = a + b + 1 + dixiemes, q = a + d + e;
  c.zoneTexteEnonce->reels[1] = p;
  c.zoneTexteEnonce->reels[2] = q;
  EcrireEnonce(c, V(p) + " - " + V(q), 3);
  c.valeursAttendues[1] = p - q;
  c.texteSolution = V(p) + " - " + V(q) + " = " + V(p - q);
}

// x + b = c (forme 1) ou b + x = c (forme 2) : x = c - b.
struct TequationInconnue {
  int forme;
  // b is the known term and c the total. b is written without brackets after the plus sign, so the
  // tables keep it positive.
  double b, c;
};

void PoserQuestionExo123(TdonneesCommunes& c, const TequationInconnue& e) {
  // The form changes only the side on which x is written; the calculation is the same. The entry
  // {2, 3.5, 10} shows 3,5 + x = 10 and expects 6.5.
  const std::string membre = e.forme == 1 ? "x + " + V(e.b) : V(e.b) + " + x";
  EcrireEnonce(c, " " + membre + " = " + V(e.c), 3);
  c.valeursAttendues[1] = e.c - e.b;
  c.texteSolution = "x  =  " + V(e.c) + " - " + V(e.b) + "  =  " + V(e.c - e.b);
}

// 127 s'écrit comme 123.
constexpr auto PoserQuestionExo127 = PoserQuestionExo123;

void EnonceExo123(TdonneesCommunes& c) {
  // In each entry the total is greater than the known term, so the answers are positive: 11, 6.5,
  // 1.95 and 32. EnonceExo127 uses the same type for negative results too.
  static constexpr TequationInconnue donnees[] = {{1, 12, 23}, {2, 3.5, 10}, {1, 7.42, 9.37}, {2, 123, 155}};
  c.nbQuestions = 4;
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 24, 3.5);
  EcrireEnonce(c, " Trouver le nombre x tel que", 2);
  c.titreExercice = "Revoir les acquis - Calculer un nombre inconnu";
  PoserQuestionExo123(c, donnees[RangQuestion(c, 4)]);
}

// Shared by exercises 125, 126 and 127, so that they all refer to the same lesson.
constexpr int coursNotionRelatif = 1023;

void EnonceExo125(TdonneesCommunes& c) {
  PoserChampLarge(c, typeReponseListe);
  c.baremeQuestion = 2;
  c.coursARevoir = coursNotionRelatif;
  EncadrerEnonce(c, 37, 3.5);
  EcrireEnonce(c, "Donner la liste des résultats des soustractions :", 2);
  EcrireEnonce(c, "4 -1 ;   4 -2 ;   4 -3 ;   4 -4 ;   4 -5 ;   4 -6", 3);
  // One answer field holds all six results, in the order of the subtractions. The series goes down
  // by 1 each time, reaches 0 at 4 - 4 and carries on to -1 and -2.
  c.textesAttendus[1] = "3;2;1;0;-1;-2";
  c.texteSolution = "4 -1 = 3;   4 -2 = 2 ;   4 -3 = 1 ;   4 -4 = 0 ;   4 -5 = -1 ;   4 -6 = -2";
  ConseilPointVirgule(c, 8);
  c.titreExercice = "Soustractions en série";
}

// Builds the question, the expected value and the solution from the same two numbers. For 15 and
// 20 it expects -5.
void PoserQuestionExo126(TdonneesCommunes& c, double a, double b) {
  EcrireEnonce(c, " " + V(a) + " - " + V(b), 3);
  c.valeursAttendues[1] = a - b;
  c.texteSolution = " " + V(a) + " - " + V(b) + "  =  " + V(a - b);
}

void EnonceExo126(TdonneesCommunes& c) {
  // The first four entries are two pairs with their terms swapped, so their results are opposites:
  // -5 and 5, then -10 and 10. The last one gives 0.
  static constexpr double donnees[][2] = {{15, 20}, {20, 15}, {20, 30}, {30, 20}, {3.5, 10}, {17, 17}};
  c.nbQuestions = 6;
  c.coursARevoir = coursNotionRelatif;
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 21, 3.5);
  EcrireEnonce(c, " Calculer la différence :", 2);
  c.titreExercice = "Calcul d'une différence";
  const auto& d = donnees[RangQuestion(c, 6)];
  PoserQuestionExo126(c, d[0], d[1]);
}

void EnonceExo127(TdonneesCommunes& c) {
  // The totals may be smaller than the known term: x + 20 = 15 gives -5, 10 + x = 3,5 gives -6.5,
  // and x + 17 = 17 gives 0.
  static constexpr TequationInconnue donnees[] = {{1, 15, 20}, {1, 20, 15}, {2, 20, 30},
                                                  {2, 30, 20}, {2, 10, 3.5}, {1, 17, 17}};
  c.nbQuestions = 6;
  c.coursARevoir = coursNotionRelatif;
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, 24, 3.5);
  EcrireEnonce(c, " Trouver le nombre x tel que", 2);
  c.titreExercice = "Calcul d'un nombre inconnu";
  PoserQuestionExo127(c, donnees[RangQuestion(c, 6)]);
}

// A row without a solution function relies on texteSolution, which its statement function fills
// in. Only 118 needs a validation function, because its answer is the position of a point and not
// a typed value.
const TexerciceChapitre lignes[] = {
    {117, 117, EnonceExo117},
    {118, 118, EnonceExo118, ValiderExo118},
    {119, 119, EnonceExo119, nullptr, SolutionExo119},
    {120, 120, EnonceExo120},
    {121, 121, EnonceExo121},
    {122, 122, EnonceExo122},
    {123, 123, EnonceExo123},
    {125, 125, EnonceExo125},
    {126, 126, EnonceExo126},
    {127, 127, EnonceExo127},
};

}  // namespace

const TgroupeExercices exercicesAcquisCh03 = lignes;
