// Chapitre 5, « Tableau de proportionnalité » (reconnaître, corriger un
// tableau, corriger un graphique) et « Compléter un tableau de
// proportionnalité » (coefficient, quatrième proportionnelle, tableau de
// quatre colonnes). Chaque énoncé montre le tableau « t1 ».
#include <string>

#include "chapters/ch05/exo5ch05.h"
#include "chapters/conseil_point_virgule.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// Le tableau « t1 » de l'énoncé : 2 lignes, colonnes de 5, lignes de 1,5, colonne 8.
void AjouterTableauEnonce(TdonneesCommunes& c, int nbColonnes, double ligne) {
  // Creates the grid without contents. Each statement calls it before RemplirTableauEnonce, which
  // finds the table by the name « t1 ».
  AjouterTableauRegulier(c.zoneTexteEnonce, "t1", 2, 8, ligne, nbColonnes, 5, 1.5);
}

// The texts run along the first row, then the second, so "5\\7\\6\\8" gives 5 and 7 above 6 and 8.
// Their number must be twice nbColonnes, the value given when the table was created.
void RemplirTableauEnonce(TdonneesCommunes& c, const char* cellules) {
  RemplirTableau(c.zoneTexteEnonce, "t1", cellules);
}

// ---------------------------------------------------------------- 205

struct TtableauExo205 {
  const char* cellules;
  // The flag is the negative of the question asked: true means that the right answer is « Non ».
  bool nonProportionnel;
  const char* solution;
};
// Two by two tables, proportional when the cross products agree. For 1.5, 6, 2.5 and 10, 1.5 * 10
// = 6 * 2.5 = 15; for 5, 7, 6 and 8, 5 * 8 = 40 while 7 * 6 = 42.
const TtableauExo205 tableauxExo205[] = {
    {"5\\7\\6\\8", true,
     "De 5 à 7, on multiplie par $F7;5; = 1,4  alors que de 6 à 8, on multiplie par $F8;6; $= 1,33."},
    {"4\\8\\6\\12", false, "De 4 à 8, on multiplie par 2 comme de 6 à 12."},
    {"8\\108\\16\\116", true, "16 est le double de 8, mais 116 n'est pas le double de 108."},
    {"1,5\\6\\2,5\\10", false, "6 = 4*1,5  et  10 = 4*2,5."},
    {"0,5\\20\\1,3\\52", false, "De 0,5 à 20, le multiplicateur est 40 (20 divisé par 0,5)  et  1,3*40 = 52."},
    {"7\\63\\0,7\\0,63", true, "63 = 7*9,  mais  0,7*9 = 6,3 et non 0,63."},
};

void PoserTableauExo205(TdonneesCommunes& c, const char* cellules, bool nonProportionnel) {
  // The numbers are those of the boxes written in EnonceExo205, 1 for « Oui » and 2 for « Non ».
  // Changing the order of the boxes there means changing this line and the test in SolutionExo205.
  c.caseJuste = nonProportionnel ? 2 : 1;
  RemplirTableauEnonce(c, cellules);
}

void EnonceExo205(TdonneesCommunes& c) {
  DefinirExercice(c, "Reconnaître la proportionnalité sur un tableau", 6, 1, 1045);
  // The answer is a ticked box rather than a typed value, so this statement fills c.caseJuste and
  // leaves valeursAttendues alone.
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.validerVisible = false;
  PlacerCasesPleineLargeur(c, 1, 2, 40);
  c.nbCases = 2;
  EcrireCase(c, 1, 1, "Oui", 1.5);
  EcrireCase(c, 2, 2, "Non", 1.5);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 39, 6);
  AjouterTableauEnonce(c, 2, 4);
  EcrireEnonce(c, "Ce tableau est$-il un tableau de proportionnalité ?", 2);
  if (const TtableauExo205* d = DonneesQuestion(tableauxExo205, c.question))
    PoserTableauExo205(c, d->cellules, d->nonProportionnel);
}

void SolutionExo205(TdonneesCommunes& c) {
  EcrireSolution(c,
                 c.caseJuste == 1 ? "Ce tableau est un tableau de proportionnalité :"
                                  : "Ce tableau n'est pas un tableau de proportionnalité :",
                 2.5);
  if (const TtableauExo205* d = DonneesQuestion(tableauxExo205, c.question)) EcrireSolution(c, d->solution, 4);
}

// ---------------------------------------------------------------- 206

constexpr const char* pasProportionnel206 = "Ce tableau n'est donc pas un tableau de proportionnalité.";
// These two closing sentences are shared by the cases of SolutionExo206, which must pick the one
// that agrees with the expected answer to a.
constexpr const char* proportionnel206 = "Ce tableau est donc un tableau de proportionnalité.";

struct TtableauExo206 {
  const char* cellules;
  // The whole second row after correction, separated by semicolons because the comma is the
  // decimal mark: in "14;26;1,2;12" the third number is 1.2. Left empty, it says that the table is
  // already proportional.
  const char* corrigee;
};
const TtableauExo206 tableauxExo206[] = {
    {"7\\13\\0,6\\6\\14\\26\\0,12\\12", "14;26;1,2;12"},
    {"2\\8\\100\\0,8\\3\\12\\150\\1,2", ""},
    {"3\\0,6\\4,2\\4,8\\5\\1\\7\\9", "5;1;7;8"},
    {"3\\21\\0,6\\27\\7\\49\\1,4\\63", ""},
};

void PoserTableauExo206(TdonneesCommunes& c, const char* cellules, const std::string& corrigee) {
  c.textesAttendus[2] = corrigee;
  // The answer to a follows from the correction, so the two cannot disagree: 1 stands for yes when
  // there is nothing to correct, 0 for no otherwise.
  c.valeursAttendues[1] = corrigee.empty() ? 0 : 1;
  RemplirTableauEnonce(c, cellules);
}

void EnonceExo206(TdonneesCommunes& c) {
  DefinirExercice(c, "Corriger si nécessaire un tableau de proportionnalité", 4, 3, 1051);
  AfficherCalculatrice(c);
  PreparerReponses(c, 2, 150);
  EtiqueterReponsesAB(c);
  // The two fields have different types, so they are set one by one after PreparerReponses instead
  // of through DefinirChamps.
  c.typesReponses[1] = typeReponseOuiNon;
  c.typesReponses[2] = typeReponseListe;
  // An empty answer to b is what the statement asks for when the table is proportional, so the
  // field has to accept it.
  c.reponses[2].videPermise = true;
  c.arretPremiereErreur = true;
  EncadrerEnonce(c, 48, 8.7);
  AjouterTableauEnonce(c, 4, 3.5);
  EcrireLignesEnonce(c, {{2, "a. Ce tableau est$-il un tableau de proportionnalité (O / N) ?"},
                         {6.2, "b. Si oui, laisser la réponse b vide, si non, donner la liste des"},
                         {7.2, "   nombres de la seconde ligne, en modifiant un seul de ces"},
                         {8.2, "   nombres, de façon à obtenir un tableau de proportionnalité."}});
  ConseilPointVirgule(c, 10.3);
  if (const TtableauExo206* d = DonneesQuestion(tableauxExo206, c.question))
    PoserTableauExo206(c, d->cellules, d->corrigee);
}

void SolutionExo206(TdonneesCommunes& c) {
  // The texts are tied to the question number and not stored in the rows. Reordering
  // tableauxExo206 without reordering these cases would explain the wrong table. A number outside
  // 1 to 4 writes nothing.
  switch (c.question) {
    case 1:
      EcrireLignesSolution(c, {{2.5, "Le coefficient multiplicateur de la ligne 1 vers la ligne 2 est 2"},
                               {3.5, "sauf pour la colonne 3 : 0,6 * 2 = 1,2"},
                               {4.5, pasProportionnel206}});
      break;
    case 2:
      EcrireLignesSolution(c, {{3, "$F3;2; = $F12; 8; = $F150;100; = $F1,2;0,8; = 1,5"}, {4.5, proportionnel206}});
      break;
    case 3:
      EcrireLignesSolution(c, {{2.5, "Le coefficient multiplicateur de la ligne 1 vers la ligne 2 est $F5;3;"},
                               {3.5, "sauf pour la colonne 4 : 4,8 * $F5;3; = 8"},
                               {4.5, pasProportionnel206}});
      break;
    case 4:
      EcrireLignesSolution(c, {{2.5, "Le coefficient multiplicateur de la ligne 1 vers la ligne 2 est $F7;3;."},
                               {4.5, "Il est respecté dans toutes les colonnes :  $F49;21; = $F7;3;     "
                                     "$F1,4;0,6; = $F14; 6; = $F7;3;   et   $F63;27; = $F7;3;"},
                               {6.5, proportionnel206}});
      break;
  }
}

// ---------------------------------------------------------------- 207
//
// Une valeur v du graphique est à la coordonnée v − 8 de la zone. Les points
// de l'élève A, B, C ne bougent qu'en ordonnée ; A0, B0, C0, cachés, gardent
// leurs places de départ. valeurs[1] : le nombre de points déplacés à la
// dernière vérification ; valeurs[2] : le dernier d'entre eux (A 1, B 2, C 3).

constexpr double decalageGraphique = 8;
// These names are how the figure's points are looked up. The two arrays run in parallel: index i
// must designate a point and its own reference, since ValiderExo207 compares them by index.
const char* const pointsExo207[] = {"A", "B", "C"};
const char* const referencesExo207[] = {"A0", "B0", "C0"};

struct TgraphiqueExo207 {
  // Values as read on the graph and in the table, not zone coordinates. The abscissas must be
  // positive, because the alignment tests need points distinct from the origin.
  double x[3], y[3];
};
// One point at most is out of line with the origin. The second row is proportional, with y = 2x;
// in the first C should be at 15, in the third B at 2.5 and in the fourth A at 4.5. These are
// multiples of 0.5 between 0.5 and 17.5, which the movable points can reach.
const TgraphiqueExo207 graphiquesExo207[] = {
    {{3, 6, 9}, {5, 10, 5}},
    {{2, 5, 7}, {4, 10, 14}},
    {{4, 5, 8}, {2, 7.5, 4}},
    {{3, 8, 10}, {5, 12, 15}},
};

// « x\xA\xB\xC\y\yA\yB\yC » d'après les places des points.
std::string CellulesExo207(const Tzone* z) {
  // Adding the offset turns zone coordinates back into values. With the points of question 1
  // unmoved, A is at (-5, -3) and reads 3 and 5, and the result is x\3\6\9\y\5\10\5. Once a point
  // has moved, the same call gives the new table.
  std::string x = "x", y = "y";
  for (const char* p : pointsExo207) {
    x += "\\" + ReelEnTexteVirgule(AbscisseObjet(z, p) + decalageGraphique);
    y += "\\" + ReelEnTexteVirgule(OrdonneeObjet(z, p) + decalageGraphique);
  }
  return x + "\\" + y;
}

// Le tableau des places des points, dans la zone de la solution.
void AjouterTableauSolutionExo207(TdonneesCommunes& c) {
  // The name « t1 » is also that of the statement's table, but this one belongs to the solution
  // zone. It is filled from the current places of the points, so it shows the pupil's graph and
  // not the original numbers.
  AjouterTableauRegulier(c.zoneTexteSolution, "t1", 2, 48, 3, 4, 5, 1.5);
  RemplirTableau(c.zoneTexteSolution, "t1", CellulesExo207(c.zoneFigureEnonce));
}

void PlacerPointsExo207(TdonneesCommunes& c, double xA, double xB, double xC, double yA, double yB, double yC) {
  Tzone* z = c.zoneFigureEnonce;
  const double x[] = {xA, xB, xC}, y[] = {yA, yB, yC};
  for (int i = 0; i < 3; ++i) {
    // Despite the function's name, the points placed here are the hidden references. EnonceExo207
    // then puts A, B and C on the same coordinates, so an untouched point coincides with its
    // reference.
    AjouterPointSansEtiquette(z, referencesExo207[i], clNoir, x[i] - decalageGraphique, y[i] - decalageGraphique);
    CacherObjet(z, referencesExo207[i]);
  }
}

void EnonceExo207(TdonneesCommunes& c) {
  DefinirExercice(c, "Tableau de proportionnalité avec un graphique", 4, 3, 1045);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 40, 7.5);
  // The table stays empty until the end of the function: its contents are read from the figure,
  // whose points do not exist yet.
  AjouterTableauEnonce(c, 4, 2);
  EcrireLignesEnonce(c, {{5, "Déplacer, si nécessaire, un seul point du graphique"},
                         {6, "correspondant à ce tableau pour que le graphique"},
                         {7, "corresponde à un tableau de proportionnalité."}});

  Tzone* z = PlacerGraphiqueEnonce(c, 2);
  if (!z) return;
  // The count of moved points starts again with each statement, since SolutionExo207 chooses its
  // text from it.
  z->valeurs[1] = 0;
  z->valeurs[2] = 0;

  AjouterPetitPoint(z, "O", clNoir, -8, -8, -1, 0.1);
  ChangerEtiquette(z, "O", "0");
  AjouterPoint(z, "I", clNoir, -3, -8, -0.5, 0.1);
  ChangerEtiquette(z, "I", "5");
  AjouterPoint(z, "J", clNoir, -8, -3, -1.5, -0.5);
  ChangerEtiquette(z, "J", "5");
  AjouterReseau(z, "q1", "O", "I", "J", 4, 4, clArgent);
  AjouterDemiDroite(z, "O", "I", clNoir, 1, 1);
  AjouterDemiDroite(z, "O", "J", clNoir, 1, 1);
  AjouterPetitPoint(z, "m0", clNoir, 9, -8, -0.5, 0);
  ChangerEtiquette(z, "m0", "x");
  AjouterPetitPoint(z, "m1", clNoir, -8, 9, -1.3, -0.5);
  ChangerEtiquette(z, "m1", "y");

  const TgraphiqueExo207* d = DonneesQuestion(graphiquesExo207, c.question);
  if (!d) return;
  PlacerPointsExo207(c, d->x[0], d->x[1], d->x[2], d->y[0], d->y[1], d->y[2]);
  for (int i = 0; i < 3; ++i) {
    const double x = d->x[i] - decalageGraphique, y = d->y[i] - decalageGraphique;
    // The abscissa is given again as both of its limits, which holds the point on its vertical.
    // The ordinate runs from -7.5 to 9.5 in steps of 0.5, that is values 0.5 to 17.5, so a point
    // can never be brought down to the axis.
    AjouterPointGrille(z, pointsExo207[i], clBleu, x, y, x, x, 1, -7.5, 9.5, 0.5, 0, 0);
    ChangerEtiquette(z, pointsExo207[i], "");
  }
  AjouterSegment(z, "O", "A", clLime);
  AjouterSegment(z, "A", "B", clLime);
  AjouterSegment(z, "B", "C", clLime);
  // The segment from the origin to A would give away whether the points line up with the origin.
  // It is created now and hidden, then shown by SolutionExo207.
  CacherObjet(z, "[OA]");
  // Reading the points back, rather than writing the numbers a second time, guarantees that the
  // table and the graph agree at the start.
  RemplirTableau(c.zoneTexteEnonce, "t1", CellulesExo207(z));
}

void ValiderExo207(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // The count is redone from the present places at each validation, so a point put back where it
  // was no longer counts as moved.
  z->valeurs[1] = 0;
  for (int i = 0; i < 3; ++i)
    if (!PointsConfondus(z, pointsExo207[i], referencesExo207[i])) {
      z->valeurs[1] += 1;
      z->valeurs[2] = i + 1;
    }

  // This test comes before the alignment test, so a graph with two displaced points is refused
  // even if it is proportional. The attempt is reported as not understood, and essai goes down by
  // one on this path alone.
  if (z->valeurs[1] >= 2) {
    AjouterLigneSolution(c, "Vous avez déplacé " + TexteValeur(z, 1) + " points.");
    AjouterLigneSolution(c, "Vous devez déplacer au maximum un point.");
    c.resultatQuestion = resultatIncompris;
    AfficherIncorrecte(c);
    c.essai -= 1;
    return;
  }
  // A table is proportional when its points lie on a line through the origin. A is never at O,
  // since its abscissa is positive, so these two tests place all three points on the line OA.
  const bool ab = PointsAlignes(z, "O", "A", "B"), ac = PointsAlignes(z, "O", "A", "C");
  if (ab && ac) {
    AccepterReponse(c);
    return;
  }
  EcrireSolution(c, "Tableau correspondant à ce graphique :", 3);
  AjouterTableauSolutionExo207(c);
  for (int i = 0; i < 3; ++i) AjouterLigneSolution(c, "");
  // Each pair is a pair of columns, numbered without the heading column. If one of the first two
  // tests fails, at least two pairs do: in question 1 left unchanged, A and B line up with O but C
  // does not, so the messages name columns 1 and 3, then 2 and 3.
  const struct {
    bool alignes;
    const char* colonnes;
  } paires[] = {{ab, "1 et 2"}, {ac, "1 et 3"}, {PointsAlignes(z, "O", "B", "C"), "2 et 3"}};
  for (const auto& p : paires)
    if (!p.alignes)
      AjouterLigneSolution(c, std::string("Le coefficient multiplicateur n'est pas le même entre les colonnes ") +
                                  p.colonnes + ".");
  AfficherFaux(c);
}

void SolutionExo207(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  MontrerObjet(z, "[OA]");
  constexpr const char* alignes = "On peut observer que les points sont alignés avec l'origine du repère.";
  // This relies on the count left by ValiderExo207. With no point moved the text speaks of the
  // given table; otherwise the table is rebuilt from the figure as it now stands.
  if (z->valeurs[1] == 0) {
    EcrireLignesSolution(c, {{2.5, "Le tableau donné est bien un tableau de proportionnalité."}, {3.5, alignes}});
    return;
  }
  EcrireSolution(c, "Tableau correspondant à ce graphique :", 3.5);
  AjouterTableauSolutionExo207(c);
  EcrireLignesSolution(c, {{5.5, "Ce tableau est bien un tableau de proportionnalité."}, {6.5, alignes}});
}

// ---------------------------------------------------------------- 209

struct TtableauExo209 {
  const char* cellules;
  // Completes the sentence « de la ... », both in the statement and in the solution. It fixes the
  // direction of the multiplication, without which the coefficient could equally be the inverse.
  const char* sens;
  // The same number as valeur, but written for display, as a fraction where the quotient does not
  // end. The two are entered separately and must be kept equal.
  const char* coefficient;
  double valeur;
};
// The cell holding a space is the unknown one, which the question does not need. The decimal point
// in 7.0 / 3 matters: 7 / 3 would be an integer division and give 2.
const TtableauExo209 tableauxExo209[] = {
    {"3\\5\\7\\ ", "ligne 1 vers la ligne 2", " $F7;3; ", 7.0 / 3},
    {"16\\8\\ \\7", "colonne 2 vers la colonne 1", "2", 2},
    {"4\\ \\8\\9", "ligne 2 vers la ligne 1", " $F1;2; ", 0.5},
    {"8\\13\\11\\ ", "colonne 1 vers la colonne 2", " $F13; 8; ", 13.0 / 8},
};

void PoserTableauExo209(TdonneesCommunes& c, const char* cellules, const std::string& sens,
                        const std::string& coefficient, double valeur) {
  c.valeursAttendues[1] = valeur;
  RemplirTableauEnonce(c, cellules);
  EcrireEnonce(c, "de la " + sens + ".", 3);
  // The solution is composed here, while the row is at hand, which is why lignes has no solution
  // function for 209.
  c.texteSolution = "Le coefficient multiplicateur de la " + sens + " est " + coefficient + ".";
}

void EnonceExo209(TdonneesCommunes& c) {
  DefinirExercice(c, "Trouver un coefficient de proportionnalité", 4, 1, 1046);
  c.texteSolution.clear();
  DefinirChamps(c, 1, typeReponseNombre);
  EncadrerEnonce(c, 41, 7);
  AjouterTableauEnonce(c, 2, 5);
  EcrireEnonce(c, "Pour ce tableau, donner le coefficient multiplicateur", 2);
  if (const TtableauExo209* d = DonneesQuestion(tableauxExo209, c.question))
    PoserTableauExo209(c, d->cellules, d->sens, d->coefficient, d->valeur);
}

// ---------------------------------------------------------------- 210

struct TtableauExo210 {
  const char* cellules;
  // The fourth number is the second times the third divided by the first, whatever the method
  // explained: for 3, 9 and 6, 9 * 6 / 3 = 18. It is stored as a quotient when it is not exact in
  // decimals, as with 91.0 / 23.
  double valeur;
  // Les deux coefficients, ou la ligne 3 seule (parColonne nul).
  const char* parLigne;
  // The null pointer decides the layout in SolutionExo210, so it must be tested before the
  // conversion to std::string, which does not accept a null pointer.
  const char* parColonne;
};
// The first two rows show both methods with the same result: from 4, 7 and 3, 7 * 3 / 4 and 3 * 7
// / 4 both give 21 / 4. The others keep the more convenient one.
const TtableauExo210 tableauxExo210[] = {
    {"3\\9\\6\\ ", 18, "9 * $F6;3; = 9 * 2 = 18", "6 * $F9;3; = 6 * 3 = 18"},
    {"4\\7\\3\\ ", 21.0 / 4, "7 * $F3;4; = $F21; 4;", "3 * $F7;4; = $F21; 4;"},
    {"2,5\\7\\10\\ ", 28, "10 = 2,5 * 4   donc la quatrième proportionnelle est : 7 * 4 = 28", nullptr},
    {"15\\30\\13\\ ", 26, "30 = 15 * 2   donc la quatrième proportionnelle est : 13 * 2 = 26", nullptr},
    {"7\\9\\3\\ ", 27.0 / 7, "9 * $F3;7; = $F27; 7;", nullptr},
    {"45\\18\\7\\ ", 2.8, "$F 7;45; * 18 = $F7 * 2 * 9;   5 * 9; =  $F14; 5;", nullptr},
    {"4,5\\7\\12,6\\ ", 19.6, "$F12,6; 4,5; * 7 = $F88,2; 4,5; = 19,6", nullptr},
    {"23\\13\\7\\ ", 91.0 / 23, "$F13;23; * 7 = $F91;23;", nullptr},
};

void PoserTableauExo210(TdonneesCommunes& c, const char* cellules, double valeur) {
  c.valeursAttendues[1] = valeur;
  RemplirTableauEnonce(c, cellules);
}

void EcrireCoefficientsExo210(TdonneesCommunes& c, const std::string& parLigne, const std::string& parColonne) {
  EcrireSolution(c, "De la ligne 1 vers la ligne 2 :    " + parLigne, 2.7);
  EcrireSolution(c, "De la colonne 1 vers la colonne 2 :   " + parColonne, 4.8);
}

void EnonceExo210(TdonneesCommunes& c) {
  DefinirExercice(c, "Calculer une quatrième proportionnelle", 8, 1, 1046);
  // The answer may be a fraction such as 27 / 7 and an exact value is asked for, hence the general
  // number type and no rounding instruction.
  DefinirChamps(c, 1, typeReponseNombre);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 25, 7);
  AjouterTableauEnonce(c, 2, 5);
  EcrireLignesEnonce(c, {{2, "Calculer la valeur exacte de"}, {3, "la quatrième proportionnelle."}});
  if (const TtableauExo210* d = DonneesQuestion(tableauxExo210, c.question))
    PoserTableauExo210(c, d->cellules, d->valeur);
}

void SolutionExo210(TdonneesCommunes& c) {
  const TtableauExo210* d = DonneesQuestion(tableauxExo210, c.question);
  if (!d) return;
  if (d->parColonne)
    EcrireCoefficientsExo210(c, d->parLigne, d->parColonne);
  else
    EcrireSolution(c, d->parLigne, 3);
}

// ---------------------------------------------------------------- 211

struct TtableauExo211 {
  const char* cellules;
  // The values of the letters shown in cellules, in the order of the three answer fields. A letter
  // may stand in either row of the table.
  double a, b, c;
};
// The letters are unknowns inside the cell texts. In the first row of data 45 / 9 = 5, so a = 7 *
// 5 = 35, b = 11 * 5 = 55 and, going back up, c = 17 / 5 = 3.4.
const TtableauExo211 tableauxExo211[] = {
    {"9\\7\\11\\c\\45\\a\\b\\17", 35, 55, 3.4},
    {"2\\a\\b\\11\\5\\12\\7\\c", 24.0 / 5, 14.0 / 5, 55.0 / 2},
    {"3\\11\\b\\5\\7\\a\\4\\c", 77.0 / 3, 12.0 / 7, 35.0 / 3},
    {"5\\a\\55\\1\\7,5\\15\\b\\c", 10, 82.5, 1.5},
};

// The last parameter is called cc because c already names the shared data.
void PoserTableauExo211(TdonneesCommunes& c, const char* cellules, double a, double b, double cc) {
  c.valeursAttendues[1] = a;
  c.valeursAttendues[2] = b;
  c.valeursAttendues[3] = cc;
  RemplirTableauEnonce(c, cellules);
}

void EnonceExo211(TdonneesCommunes& c) {
  DefinirExercice(c, "Compléter un tableau de proportionnalité avec plus de deux colonnes", 4, 3, 1046);
  DefinirChamps(c, 3, typeReponseNombre);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 49, 8);
  AjouterTableauEnonce(c, 4, 5);
  EcrireLignesEnonce(c, {{2, "Déterminer a, b et c sachant que le tableau"},
                         {3, "est un tableau de proportionnalité."},
                         {7.5, "Les résultats peuvent être entiers, décimaux ou fractionnaires."}});
  if (const TtableauExo211* d = DonneesQuestion(tableauxExo211, c.question))
    PoserTableauExo211(c, d->cellules, d->a, d->b, d->c);
}

void SolutionExo211(TdonneesCommunes& c) {
  // As in 206, the cases follow the order of the rows, and their numbers repeat those of
  // tableauxExo211. Case 4 uses ratios between columns instead of a single factor between rows: 15
  // is twice 7.5, so a is twice 5.
  switch (c.question) {
    case 1:
      EcrireLignesSolution(
          c, {{2.5, "Le coefficient multiplicateur de la ligne 1 vers la ligne 2 est : $F45; 9; = 5"},
              {3.5, "a = 7 * 5 = 35"},
              {4.5, "b = 11 * 5 = 55"},
              {5.5, "c = 17 : 5 = 3,4"}});
      break;
    case 2:
      EcrireLignesSolution(c, {{2.5, "Coefficients multiplicateurs : L1 vers L2 : $F5;2;   L2 vers L1 : $F2;5;"},
                               {5, "a = $F2;5; * 12 = $F24; 5;      b = $F2;5; * 7 = $F14; 5;      "
                                   "c = $F5;2; * 11 = $F55; 2;"}});
      break;
    case 3:
      EcrireLignesSolution(c, {{2.5, "Coefficients multiplicateurs : L1 vers L2 : $F7;3;   L2 vers L1 : $F3;7;"},
                               {5, "a = 11 * $F7;3; = $F77; 3;      b = 4 * $F3;7; = $F12; 7;      "
                                   "c = 5 * $F7;3; = $F35; 3;"}});
      break;
    case 4:
      EcrireLignesSolution(c, {{2.5, "15 = 2 * 7,5   donc a = 2 * 5 = 10"},
                               {3.5, "55 = 11 * 5   donc b = 7,5 * 11 = 82,5"},
                               {4.5, "1 = 5 : 5   donc c = 7,5 : 5 = 1,5"}});
      break;
  }
}

// Only 207 gives a validation function, because its answer is the place of points on a figure. 209
// stops after the statement, which prepares its own solution text.
const TexerciceChapitre lignes[] = {
    {205, 205, EnonceExo205, nullptr, SolutionExo205},
    {206, 206, EnonceExo206, nullptr, SolutionExo206},
    {207, 207, EnonceExo207, ValiderExo207, SolutionExo207},
    {209, 209, EnonceExo209},
    {210, 210, EnonceExo210, nullptr, SolutionExo210},
    {211, 211, EnonceExo211, nullptr, SolutionExo211},
};

}  // namespace

// Both chapter files can call their table lignes, as each is confined to its unnamed namespace;
// this object is the one defined outside it.
const TgroupeExercices exercicesTableauxCh05 = lignes;
