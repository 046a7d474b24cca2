// Chapitre 2 : séries de calcul mental chronométrées, le disque dur et la
// pyramide des produits.
#include <string>

#include "chapters/ch02/exo5ch02.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"

namespace {

// ---------------------------------------------------------------- 108 à 111 : calcul mental

struct TcalculMental {
  // Question text in the page markup, where $F2;3; is 2 over 3 and $* is the times sign. It leaves
  // out the leading "A = ", which PoserCalculExo108 puts in front.
  const char* expression;
  // The table writes this as a quotient with a decimal point, such as 2.0 / 9. With two integers,
  // 2 / 9 would be an integer division and give 0.
  double valeur;
  // Complete line that already starts with "A = ", because SolutionExo108 writes it as it stands.
  const char* solution;
};

// One row per exercise from 108 to 111 and one column per question. Inside a fraction the
// semicolon ends each term, so a decimal comma can appear in it, as in 17 over 8,53. When one term
// is longer, the shorter one is padded with spaces on its left, as in $F14; 7;. The three parts of
// an entry are typed by hand and must be changed together.
const TcalculMental series[4][10] = {
    {
        {"$F2;3; $* 3", 2, "A = $F2;3; $* 3 = 2"},
        {"$F2;3; + 1", 5.0 / 3, "A = $F2;3; + 1 = $F2;3; + $F3;3; = $F5;3;"},
        {"$F2;7; $* $F7;9;", 2.0 / 9, "A = $F2;7; $* $F7;9; = $F2;9;"},
        {"1 - $F1;3;", 2.0 / 3, "A = 1 - $F1;3; = $F3;3; - $F1;3; = $F2;3;"},
        {"$F2;3; $* $F7;5;", 14.0 / 15, "A = $F2;3; $* $F7;5; = $F2 $* 7;3 $* 5; = $F14;15;"},
        {"7 $* $F8;9;", 56.0 / 9, "A = 7 $* $F8;9; = $F56; 9;"},
        {"3 - $F1;3;", 8.0 / 3, "A = 3 - $F1;3; = $F9;3; - $F1;3; = $F8;3;"},
        {"$F1;2; + $F1;4;", 3.0 / 4, "A = $F1;2; + $F1;4; = $F2;4; + $F1;4; = $F3;4;"},
        {"2 - $F1;4;", 7.0 / 4, "A = 2 - $F1;4; = $F8;4; - $F1;4; = $F7;4;"},
        {"$F6;7; $* $F3;7;", 18.0 / 49, "A = $F6;7; $* $F3;7; = $F6 $* 3;7 $* 7; = $F18;49;"},
    },
    {
        {"$F5;7; $* 7", 5, "A = $F5;7; $* 7 = 5"},
        {"$F2;3; $* 4", 8.0 / 3, "A = $F2;3; $* 4 = $F8;3;"},
        {"$F3;2; - 1", 1.0 / 2, "A = $F3;2; - 1 = $F3;2; - $F2;2; = $F1;2;"},
        {"$F2;3; $* $F2;3;", 4.0 / 9, "A = $F2;3; $* $F2;3; = $F2 $* 2;3 $* 3; = $F4;9;"},
        {"2 - $F1;3;", 5.0 / 3, "A = 2 - $F1;3; = $F6;3; - $F1;3; = $F5;3;"},
        {"$F1;7; $* 14", 2, "A = $F1;7; $* 14 = $F14; 7; = 2"},
        {"1 - $F1;6;", 5.0 / 6, "A = 1 - $F1;6; = $F6;6; - $F1;6; = $F5;6;"},
        {"$F1;3; $* $F3;7;", 1.0 / 7, "A = $F1;3; $* $F3;7; = $F1;7;"},
        {"2 - $F3;5;", 7.0 / 5, "A = 2 - $F3;5; = $F10; 5; - $F3;5; = $F7;5;"},
        {"3 - $F1;2;", 5.0 / 2, "A = 3 - $F1;2; = $F6;2; - $F1;2; = $F5;2;"},
    },
    {
        {"$F5;4; - 1", 1.0 / 4, "A = $F5;4; - 1 = $F5;4; - $F4;4; = $F1;4;"},
        {"$F 3;11; $* $F11; 7;", 3.0 / 7, "A = $F 3;11; $* $F11; 7; = $F3;7;"},
        {"$F 17;8,53; $* 8,53", 17, "A = $F 17;8,53; $* 8,53 = 17"},
        {"$F4;3; $* $F1;2;", 2.0 / 3, "A = $F4;3; $* $F1;2; = $F2 $* 2;3 $* 2; = $F2;3;"},
        {"$F3;4; + 1", 7.0 / 4, "A = $F3;4; + 1 = $F3;4; + $F4;4; = $F7;4;"},
        {"$F1;3; + $F2;3;", 1, "A = $F1;3; + $F2;3; = $F3;3; = 1"},
        {"7 - $F1;7;", 48.0 / 7, "A = 7 - $F1;7; = $F49; 7; - $F1;7; = $F48; 7;"},
        {"$F  2;5,21; $* $F5,21;  3;", 2.0 / 3, "A = $F  2;5,21; $* $F5,21;  3; = $F2;3;"},
        {"$F1;3; $* $F1;2;", 1.0 / 6, "A = $F1;3; $* $F1;2; = $F1;6;"},
        {"$F3;7; $* $F 7;11; $* $F11; 4;", 3.0 / 4, "A = $F3;7; $* $F 7;11; $* $F11; 4; = $F3;4;"},
    },
    {
        {"$F 6;13; $* 13", 6, "A = $F 6;13; $* 13 = 6"},
        {"$F3;4; $* $F1;7;", 3.0 / 28, "A = $F3;4; $* $F1;7; = $F3 $* 1;4 $* 7; = $F 3;28;"},
        {"$F7;3; $* 4", 28.0 / 3, "A = $F7;3; $* 4 = $F28; 3;"},
        {"3 - $F1;3;", 8.0 / 3, "A = 3 - $F1;3; = $F9;3; - $F1;3; = $F8;3;"},
        {"2 + $F1;4;", 9.0 / 4, "A = 2 + $F1;4; = $F8;4; + $F1;4; = $F9;4;"},
        {"$F3;2; $* 4", 6, "A = $F3;2; $* 4 = $F12; 2; = 6"},
        {"4 + $F1;4;", 17.0 / 4, "A = 4 + $F1;4; = $F16; 4; + $F1;4; = $F17; 4;"},
        {"$F11; 4; - 1", 7.0 / 4, "A = $F11; 4; - 1 = $F11; 4; - $F4;4; = $F7;4;"},
        {"$F3;5; + $F2;5;", 1, "A = $F3;5; + $F2;5; = $F5;5; = 1"},
        {"$F1;3; ( 1 - $F1;3; )", 2.0 / 9,
         "A = $F1;3; ( 1 - $F1;3; ) = $F1;3; ( $F3;3; - $F1;3; ) = $F1;3; $* $F2;3; = $F2;9;"},
    },
};

// Exercise 108 gives series 1 and exercise 111 gives series 4. The result is not clamped here;
// CalculMental does that before it indexes the table.
int NumeroSerie(const TdonneesCommunes& c) { return c.exercice - 107; }

// Both the question and the solution fetch their entry here, so they agree as long as the exercise
// and question numbers have not changed between them. The reference points into the constant table
// and stays valid.
const TcalculMental& CalculMental(const TdonneesCommunes& c) {
  // A number outside 1 to 4 falls back to series 1 rather than reading beyond the table.
  const int serie = NumeroSerie(c) < 1 || NumeroSerie(c) > 4 ? 1 : NumeroSerie(c);
  // Both numbers count from 1 and the array counts from 0. Exercise 110, question 4 reads
  // series[2][3], that is 4/3 times 1/2.
  return series[serie - 1][QuestionBornee(c, 10) - 1];
}

void PoserCalculExo108(TdonneesCommunes& c) {
  // The text shown and the value expected come from the same entry, so they cannot belong to
  // different questions.
  const TcalculMental& k = CalculMental(c);
  EcrireEnonce(c, std::string("A = ") + k.expression, 4.5);
  c.valeursAttendues[1] = k.valeur;
}

// Serves the four series 108 to 111; only the title and the table row depend on the exercise
// number.
void EnonceExo108(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCalculMental;
  // Must match the ten columns of the table and the bound given to QuestionBornee in CalculMental.
  c.nbQuestions = 10;
  UnChampReponse(c, typeReponseFraction);
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = 22;
  EncadrerEnonce(c, 47, 5);
  EcrireEnonce(c, "Calculer mentalement le nombre A et présenter le résultat", 2);
  EcrireEnonce(c, "à l'aide d'une écriture fractionnaire ou d'un entier.", 3);
  c.titreExercice = "Calcul mental, série " + ReelEnTexte(NumeroSerie(c));
  PoserCalculExo108(c);
  // The solution comes from SolutionExo108, so no ready-made text is left in this field.
  c.texteSolution.clear();
}

void SolutionExo108(TdonneesCommunes& c) { EcrireSolution(c, CalculMental(c).solution, 2.5); }

// ---------------------------------------------------------------- 113 : sur un disque dur

void EnonceExo113(TdonneesCommunes& c) {
  // Answers are numbered from 1, so slots 1 and 2 of the arrays below belong to parts a and b.
  DefinirNombreReponses(c, 2);
  EtiqueterReponsesAB(c);
  c.typesReponses[1] = typeReponseFraction;
  c.typesReponses[2] = typeReponseFraction;
  c.baremeQuestion = 4;
  // What is left after the system's share: 1 - 1/15 = 14/15.
  c.valeursAttendues[1] = 14.0 / 15;
  // Part b is taken from the remainder and not from the whole disk: 3/7 of 14/15 = 42/105 = 2/5.
  // Changing either fraction in the wording means changing both expected values and the solution
  // text.
  c.valeursAttendues[2] = 2.0 / 5;
  EncadrerEnonce(c, 68, 7.5);
  EcrireEnonce(c, "Sur mon ordinateur, le système d'exploitation occupe $F 1;15; de la capacité du disque dur.", 2);
  EcrireEnonce(c, "a. Quelle fraction du disque dur reste disponible ?", 3.5);
  EcrireEnonce(c, "b. Le dossier \"Musique\" occupe les $F3;7; de la place restante.", 5);
  EcrireEnonce(c, "Quelle fraction du disque dur est occupée par le dossier \"Musique\" ?", 6.5);
  c.titreExercice = "Problème - Sur un disque dur";
  c.texteSolution.clear();
}

void SolutionExo113(TdonneesCommunes& c) {
  EcrireSolution(c, "a. Fraction disponible : 1 - $F 1;15; = $F15;15; - $F 1;15; = $F14;15;", 2.5);
  // The 14 is written as 2 times 7 and the 15 as 3 times 5, so that the common factors 3 and 7 can
  // be seen to cancel and leave 2/5.
  EcrireSolution(c,
                 "b. Le dossier \"Musique\" occupe les $F3;7; des $F14;15; du disque dur :   $F3;7; $* $F14;15; = "
                 "$F3 $* 2 $* 7;7 $* 3 $* 5; = $F2;5;",
                 4.5);
  EcrireSolution(c, "    Le dossier \"Musique\" occupe $F2;5; du disque dur.", 6.5);
}

// ---------------------------------------------------------------- 114 : pyramide des produits

// Les six cases de 2 sur 2 : trois en bas, deux au milieu, une en haut.
constexpr struct {
  // Centres in zone units. Entry 0 is a filler that lets box k use index k: 1 to 3 are the bottom
  // row from left to right, 4 and 5 the middle row, 6 the top.
  double x, y;
} centres114[7] = {{0, 0}, {-2, -2}, {0, -2}, {2, -2}, {-1, 0}, {1, 0}, {0, 2}};

// Draws the empty pyramid and its three letters. The numbers are added afterwards by
// PlacerNombreExo114, at the same box centres.
void DessinerPyramide(Tzone* z) {
  const struct {
    const char* nom;
    double x, y;
  } sommets[] = {{"A1", -1, 3},  {"A2", 1, 3},   {"B1", -2, 1},  {"B2", -1, 1},  {"B3", 1, 1},  {"B4", 2, 1},
                 {"B5", 0, 1},   {"C1", -3, -1}, {"C2", -2, -1}, {"C3", -1, -1}, {"C4", 0, -1}, {"C5", 1, -1},
                 {"C6", 2, -1},  {"C7", 3, -1},  {"D1", -3, -3}, {"D2", -1, -3}, {"D3", 1, -3}, {"D4", 3, -3}};
  // The corners are needed only as named anchors for the outline and the inner lines, so each is
  // hidden as soon as it is created.
  for (const auto& s : sommets) {
    AjouterPointSansEtiquette(z, s.nom, clNoir, s.x, s.y);
    CacherObjet(z, s.nom);
  }
  // The names follow the stepped outline in order: up the left side from D1, across the top from
  // A1 to A2, then down the right side to D4. Another order would make the edges cross.
  AjouterPolygone(z, "p1", "D1 C1 C2 B1 B2 A1 A2 B3 B4 C6 C7 D4", clArgent);
  // The first two segments separate the rows; the other three are the vertical walls between
  // neighbouring boxes.
  const char* segments[5][2] = {{"B2", "B3"}, {"C2", "C6"}, {"B5", "C4"}, {"C3", "D2"}, {"C5", "D3"}};
  for (const auto& s : segments) AjouterSegment(z, s[0], s[1], clArgent);
  // Les lettres des trois cases à trouver.
  AjouterPetitPoint(z, "a", clNoir, 0, -2, -0.5, -0.5);
  // The letters a, b and c stand at the centres of boxes 2, 5 and 6, the same boxes whose numbers
  // PlacerNombreExo114 hides.
  AjouterPetitPoint(z, "b", clNoir, 1, 0, -0.5, -0.5);
  AjouterPetitPoint(z, "c", clNoir, 0, 2, -0.5, -0.5);
}

// Les valeurs tirées : p, q, r deux à deux premiers entre eux, r impair, aucun égal à 10.
void TirerPyramide(Tzone* z) {
  // The drawing order p, q, r matters, since each later draw is tested against the earlier ones.
  int p = 2 + Hasard(10);
  while (p == 10) p = 2 + Hasard(10);
  // With q prime to p, the fraction q/p of box 4 cannot be simplified.
  int q = 2 + Hasard(10);
  while (Pgcd(q, p) != 1 || q == 10) q = 2 + Hasard(10);
  // An odd r that is prime to q keeps 2/r and 2q/r irreducible. The loop can end for every p and
  // q: 7 or 11 is free unless p and q are exactly those two, and then 3, 5 and 9 remain.
  int r = 3 + Hasard(9);
  while (Pgcd(r, p) != 1 || Pgcd(r, q) != 1 || Pgcd(r, 2) != 1 || r == 10) r = 3 + Hasard(9);
  // EnonceExo114 reads p, q and r back from slots 1 to 3, so these positions must not move.
  z->valeurs[1] = p;
  z->valeurs[2] = q;
  z->valeurs[3] = r;
  z->valeurs[4] = 2 * q;
  z->valeurs[5] = p * r;
  z->valeurs[6] = 2 * q * q;
}

// La valeur d'une case, étiquette d'un point d'un pixel « M » + case en son
// centre : l'entier de la case 2, sinon la fraction réduite, le terme le plus
// court complété d'espaces à gauche ; l'étiquette est centrée sur la case.
void PlacerNombreExo114(Tzone* z, int numeroCase, int numerateur, int denominateur, double x, double y) {
  std::string texte;
  if (numeroCase == 2) {
    texte = ReelEnTexte(numerateur);
    // Slots 8 to 10 and reels[1] are working values, overwritten by each box in turn.
    z->valeurs[8] = int(texte.size());
  } else {
    // Reduction still matters for the top box when p is even. With p = 4, q = 3 and r = 5 it
    // receives 18/20, the divisor is 2, and 9/10 is shown.
    z->valeurs[10] = Pgcd(numerateur, denominateur);
    std::string haut = ReelEnTexte(numerateur / z->valeurs[10]);
    std::string bas = ReelEnTexte(denominateur / z->valeurs[10]);
    z->valeurs[8] = int(haut.size());
    z->valeurs[9] = int(bas.size());
    // At most one of these two insertions takes effect, since after the first both strings have
    // the same length. For 9/10 the numerator becomes a space followed by 9.
    if (haut.size() < bas.size()) haut.insert(0, bas.size() - haut.size(), ' ');
    if (bas.size() < haut.size()) bas.insert(0, haut.size() - bas.size(), ' ');
    z->valeurs[8] = MaxEntier(z->valeurs[8], z->valeurs[9]);
    texte = "$F" + haut + ";" + bas + ";";
  }
  // Shifts the label left by half its width in characters: a width of 2 gives -1. The wider of the
  // two terms counts for a fraction.
  z->reels[1] = -z->valeurs[8] / 2.0;
  const std::string nom = "M" + ReelEnTexte(numeroCase);
  AjouterPetitPoint(z, nom, clBleu, x, y, z->reels[1], -0.5);
  ChangerEtiquette(z, nom, texte);
  // These are the unknowns a, b and c. They are created now but stay hidden until SolutionExo114
  // shows them.
  if (numeroCase == 2 || numeroCase == 5 || numeroCase == 6) {
    ChangerCouleur(z, nom, clFuchsia);
    CacherObjet(z, nom);
  }
}

void EnonceExo114(TdonneesCommunes& c) {
  c.titreExercice = "Pyramide des produits";
  PlacerFigureEnonce(c);
  c.baremeQuestion = 8;
  EncadrerEnonce(c, 41, 6);
  EcrireEnonce(c, "Déterminer les valeurs de a, b et c pour que chaque", 2);
  EcrireEnonce(c, "case contienne le produit des nombres placés dans", 3);
  EcrireEnonce(c, "les deux cases situées au$-dessous.", 4);
  EcrireEnonce(c, "(écrire les réponses sous la forme x/y)", 5.5);
  EcrireRemarqueHasard(c, 8);
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  for (int k = 1; k <= 3; ++k) c.typesReponses[k] = typeReponseFraction;

  Tzone* z = c.zoneFigureEnonce;
  DessinerPyramide(z);
  TirerPyramide(z);
  const int p = z->valeurs[1], q = z->valeurs[2], r = z->valeurs[3];
  // Numerator and denominator of each box, with entry 0 as filler. Each upper box is the product
  // of the two below: 1/p times q gives q/p, q times 2/r gives 2q/r, and these two multiply to
  // 2q²/(pr).
  const int cellules[7][2] = {{0, 1}, {1, p}, {q, 1}, {2, r}, {q, p}, {2 * q, r}, {2 * q * q, p * r}};
  for (int k = 1; k <= 6; ++k)
    PlacerNombreExo114(z, k, cellules[k][0], cellules[k][1], centres114[k].x, centres114[k].y);
  c.valeursAttendues[1] = q;
  // The factor 2.0 comes first so that the division is done in floating point. With p = 4, q = 3
  // and r = 5 the answers are a = 3, b = 1.2 and c = 0.9.
  c.valeursAttendues[2] = 2.0 * q / r;
  c.valeursAttendues[3] = 2.0 * q * q / (p * r);
  c.texteSolution.clear();
}

void SolutionExo114(TdonneesCommunes& c) {
  EcrireSolution(c, "Voir la solution en rose sur la figure.", 2.5);
  Tzone* z = c.zoneFigureEnonce;
  // The numbers already exist under these names, so nothing is recalculated. The letters must go
  // because they occupy the same three boxes.
  for (const char* nom : {"M2", "M5", "M6"}) MontrerObjet(z, nom);
  for (const char* nom : {"a", "b", "c"}) CacherObjet(z, nom);
}

// Each row holds the first and last exercise number, then the statement, validation and solution
// functions. The null entry means that no validation function of its own is supplied.
const TexerciceChapitre lignes[] = {
    {108, 111, EnonceExo108, nullptr, SolutionExo108},
    {113, 113, EnonceExo113, nullptr, SolutionExo113},
    {114, 114, EnonceExo114, nullptr, SolutionExo114},
};

}  // namespace

// The only name defined outside the anonymous namespace, and so the way in to the functions above.
const TgroupeExercices exercicesSeriesProblemes = lignes;
