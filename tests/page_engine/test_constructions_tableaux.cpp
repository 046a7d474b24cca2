// Création et remplissage des tableaux : bords et cellules, listes de largeurs
// et de hauteurs, littéraux, centrage des textes, noms et cellules refusés.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_engine/constructions.h"
#include "zone_de_test.h"

namespace {

// Looks the name up, then follows the object to its table, with no check on either step: the table
// has to be created before the call. It returns a reference into the zone, so a table taken before
// EcrireCellule or RemplirTableau shows what they write afterwards.
const TobjetTableau& Tab(const TzoneDeTest& z, const std::string& nom = "t") {
  return *Objet(z.zone, IndiceObjet(z.zone, nom))->tableau;
}

// Rows and columns count from 1, and reading stops at nbColonnes, so storage beyond the table's
// own width stays out of the comparison.
std::vector<std::string> Rangee(const TobjetTableau& t, int i) {
  std::vector<std::string> r;
  for (int j = 1; j <= t.nbColonnes; ++j) r.push_back(t.cellules[i][j].texte);
  return r;
}

TEST(ConstructionsTableaux, BordsEtCellulesALaCreation) {
  TzoneDeTest z;
  z.zone->marge = 2;
  // The margin is added to the abscissa and not to the ordinate: gauche = 1 + 2 = 3, haut = 3. The
  // edges then add up the lists: droite = 3 + 4 + 2.5 + 1.5 = 11, bas = 3 + 1.5 + 2 = 6.5.
  AjouterTableau(z.zone, "t", 2, 1, 3, 3, "4;2,5;1.5", "1.5;2", clRouge, false);
  const Tobjet& o = *Objet(z.zone, 1);
  EXPECT_EQ(o.genre, genreTableau);
  EXPECT_EQ(o.classe, classeTableau);
  EXPECT_EQ(o.couleur, clRouge);
  const TobjetTableau& t = Tab(z);
  EXPECT_EQ(t.nbLignes, 2);
  EXPECT_EQ(t.nbColonnes, 3);
  EXPECT_FALSE(t.tableur);
  EXPECT_DOUBLE_EQ(t.gauche, 3);
  EXPECT_DOUBLE_EQ(t.haut, 3);
  EXPECT_DOUBLE_EQ(t.largeurs[2], 2.5);  // virgule et point décimaux se valent
  EXPECT_DOUBLE_EQ(t.largeurs[3], 1.5);
  EXPECT_DOUBLE_EQ(t.droite, 11);
  EXPECT_DOUBLE_EQ(t.bas, 6.5);
  // A cell's corner is the table's corner plus the columns and rows before it: x = 3 + 4 + 2.5, y
  // = 3 + 1.5.
  EXPECT_DOUBLE_EQ(t.cellules[2][3].x, 9.5);
  EXPECT_DOUBLE_EQ(t.cellules[2][3].y, 4.5);
  EXPECT_DOUBLE_EQ(t.cellules[2][3].dx, 0.5);
  EXPECT_DOUBLE_EQ(t.cellules[2][3].dy, 0.5);
  EXPECT_EQ(t.cellules[2][3].couleur, clNoir);
  EXPECT_TRUE(t.cellules[2][3].texte.empty());
}

TEST(ConstructionsTableaux, TableurEnColonneZeroLigneZero) {
  TzoneDeTest z;
  z.zone->marge = 10;
  // In this mode the corner moves by 3.5 across and 1.5 down, on top of the margin: gauche = 0 +
  // 10 + 3.5, haut = 0 + 1.5. Three rows of 1.5 put bas at 6, and droite is 13.5 + 5 + 6.
  AjouterTableau(z.zone, "t", 3, 0, 0, 2, "5;6", "4;1;2", clNoir, true);
  const TobjetTableau& t = Tab(z);
  EXPECT_TRUE(t.tableur);
  EXPECT_DOUBLE_EQ(t.gauche, 13.5);
  EXPECT_DOUBLE_EQ(t.haut, 1.5);
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(t.hauteurs[i], 1.5) << i;  // quelle que soit la liste
  EXPECT_DOUBLE_EQ(t.bas, 6);
  EXPECT_DOUBLE_EQ(t.droite, 24.5);  // les largeurs, elles, restent
}

// Une liste trop courte répète sa dernière valeur au lieu de laisser des
// colonnes de largeur nulle.
TEST(ConstructionsTableaux, ListesDeLargeurs) {
  // Repetition starts only once the list has run out. An empty entry inside it keeps its rank and
  // counts as 0, so "2;;5;1" gives 0 to the second column rather than a second 2.
  const struct {
    const char* liste;
    std::vector<double> largeurs;
  } cas[] = {
      {"9;3;3;7", {9, 3, 3, 7}}, {"4", {4, 4, 4, 4}},       {"4;3", {4, 3, 3, 3}},
      {"", {0, 0, 0, 0}},        {"2;;5;1", {2, 0, 5, 1}},  {"1;2;3;4;5", {1, 2, 3, 0}},  // le reste "4;5" ne se lit pas
  };
  for (const auto& k : cas) {
    // A new zone for each list: a name refers to the first object bearing it, so in a shared zone
    // Tab would keep returning the table of the first case.
    TzoneDeTest z;
    AjouterTableau(z.zone, "t", 1, 0, 0, 4, k.liste, "1", clNoir, false);
    const TobjetTableau& t = Tab(z);
    std::vector<double> lues;
    for (int j = 1; j <= 4; ++j) lues.push_back(t.largeurs[j]);
    EXPECT_EQ(lues, k.largeurs) << k.liste;
  }
}

TEST(ConstructionsTableaux, TableauRegulier) {
  TzoneDeTest z;
  // With equal columns and rows, droite = 8 + 5 × 5 = 33 and bas = 4.5 + 2 × 1.3 = 7.1, compared
  // with a tolerance because 1.3 has no exact binary form.
  AjouterTableauRegulier(z.zone, "t1", 2, 8, 4.5, 5, 5, 1.3);
  const Tobjet& o = *Objet(z.zone, 1);
  EXPECT_EQ(o.couleur, clNoir);
  const TobjetTableau& t = Tab(z, "t1");
  EXPECT_FALSE(t.tableur);
  for (int j = 1; j <= 5; ++j) EXPECT_DOUBLE_EQ(t.largeurs[j], 5) << j;
  EXPECT_DOUBLE_EQ(t.hauteurs[1], 1.3);
  EXPECT_DOUBLE_EQ(t.hauteurs[2], 1.3);
  EXPECT_DOUBLE_EQ(t.droite, 33);
  EXPECT_NEAR(t.bas, 7.1, 1e-12);
}

TEST(ConstructionsTableaux, RemplissageParLeLitteral) {
  {  // le tableau de la répartition des élèves
    TzoneDeTest z;
    AjouterTableauRegulier(z.zone, "t", 4, 16, 3.5, 5, 8, 1.3);
    // Cells are filled row after row, one bar between two neighbours: 4 × 5 = 20 cells take 19
    // bars, and the end of a row has no mark of its own.
    RemplirTableau(z.zone, "t", "5e\\5e1\\5e2\\5e3\\Total\\Garçons\\14\\9\\15\\38\\Filles\\14\\18\\10\\42\\Total\\28\\27\\25\\80");
    const TobjetTableau& t = Tab(z);
    EXPECT_EQ(Rangee(t, 1), (std::vector<std::string>{"5e", "5e1", "5e2", "5e3", "Total"}));
    EXPECT_EQ(Rangee(t, 2), (std::vector<std::string>{"Garçons", "14", "9", "15", "38"}));
    EXPECT_EQ(Rangee(t, 3), (std::vector<std::string>{"Filles", "14", "18", "10", "42"}));
    EXPECT_EQ(Rangee(t, 4), (std::vector<std::string>{"Total", "28", "27", "25", "80"}));
    EXPECT_EQ(t.cellules[4][5].couleur, clNoir);
  }
  {  // trop peu de barres : des cases vides, le reste dans la dernière
    TzoneDeTest z;
    AjouterTableauRegulier(z.zone, "t", 2, 0, 0, 3, 5, 1.5);
    // An older red text in a cell that the literal leaves empty: filling must wipe both its text
    // and its colour, not just skip it.
    EcrireCellule(z.zone, "t", 1, 2, "vieux", clRouge);
    RemplirTableau(z.zone, "t", "a\\b");
    const TobjetTableau& t = Tab(z);
    EXPECT_EQ(Rangee(t, 1), (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(Rangee(t, 2), (std::vector<std::string>{"", "", "b"}));
    EXPECT_EQ(t.cellules[1][2].couleur, clNoir);  // toute case repasse en noir
  }
  {  // trop de barres : la dernière case garde tout le reste
    TzoneDeTest z;
    AjouterTableauRegulier(z.zone, "t", 1, 0, 0, 2, 5, 1.5);
    RemplirTableau(z.zone, "t", "a\\b\\c");
    EXPECT_EQ(Rangee(Tab(z), 1), (std::vector<std::string>{"a", "b\\c"}));
  }
}

TEST(ConstructionsTableaux, CentrageDuTexteDUneCellule) {
  TzoneDeTest z;
  AjouterTableau(z.zone, "t", 2, 0, 0, 2, "4;10", "1.5;3", clNoir, false);
  const TobjetTableau& t = Tab(z);
  // The expected values follow dx = width / 2 - 0.43 × length + 0.7 × leading spaces, and dy =
  // height / 2 - 0.5. For " 12" in a column of 4: 2 - 0.43 × 3 + 0.7. With 50 characters dx is
  // negative, 5 - 21.5 = -16.5.
  const struct {
    int ligne, colonne;
    std::string texte, garde;
    double dx, dy;
  } cas[] = {
      {1, 1, "12", "12", 2 - 0.86, 0.25},
      {1, 1, " 12", "12", 2 - 1.29 + 0.7, 0.25},      // l'espace de tête ôtée, compensée
      {2, 1, "  Effectif", "Effectif", 2 - 4.3 + 1.4, 1},
      {2, 2, "", "", 5, 1},
      {1, 2, "   ", "", 5 - 1.29 + 2.1, 0.25},
      {2, 2, std::string(50, 'x'), std::string(43, 'x'), 5 - 0.43 * 50, 1},  // longueur reçue, avant la coupe
  };
  for (const auto& k : cas) {
    EcrireCellule(z.zone, "t", k.ligne, k.colonne, k.texte, clBleu);
    const TcelluleTableau& c = t.cellules[k.ligne][k.colonne];
    EXPECT_EQ(c.texte.str(), k.garde) << k.texte;
    EXPECT_NEAR(c.dx, k.dx, 1e-12) << k.texte;
    EXPECT_NEAR(c.dy, k.dy, 1e-12) << k.texte;
    EXPECT_EQ(c.couleur, clBleu);
  }
}

TEST(ConstructionsTableaux, NomsEtCellulesRefuses) {
  TzoneDeTest z;
  z.Point("A", 1, 2);
  AjouterTableauRegulier(z.zone, "t", 2, 0, 0, 3, 5, 1.5);
  EcrireCellule(z.zone, "A", 1, 1, "x", clRouge);  // un point n'a pas de cellules
  RemplirTableau(z.zone, "A", "x\\y");
  RemplirTableau(z.zone, "absent", "x\\y");
  // The table has 2 rows and 3 columns. (3, 1) and (1, 4) would fit in the 5 x 16 storage but lie
  // outside this table; (6, 1) and (1, 17) lie outside the storage too. The last pair holds the
  // lowest int, written as a subtraction because 2147483648 is not an int literal.
  for (auto [i, j] : {std::pair{0, 1}, {3, 1}, {1, 0}, {1, 4}, {6, 1}, {1, 17}, {-2147483647 - 1, 1}})
    EcrireCellule(z.zone, "t", i, j, "x", clRouge);
  EcrireCellule(nullptr, "t", 1, 1, "x", clRouge);
  RemplirTableau(nullptr, "t", "x");
  const TobjetTableau& t = Tab(z);
  // Scans the whole storage and not just the 2 x 3 cells in use, otherwise a stray write at (3, 1)
  // or (1, 4) would go unseen.
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 16; ++j) EXPECT_TRUE(t.cellules[i][j].texte.empty()) << i << " " << j;
  EXPECT_EQ(Objet(z.zone, 1)->x, 1);
}

TEST(ConstructionsTableaux, TailleEtCapacite) {
  TzoneDeTest z;
  AjouterTableau(z.zone, "grand", 9, 0, 0, 40, "1", "1", clNoir, false);  // ramené à 5 x 16
  const TobjetTableau& t = Tab(z, "grand");
  EXPECT_EQ(t.nbLignes, 5);
  EXPECT_EQ(t.nbColonnes, 16);
  EXPECT_DOUBLE_EQ(t.droite, 16);
  EXPECT_DOUBLE_EQ(t.bas, 5);
  // The 80 cells are separated by 79 bars, so the last one receives 121 bars followed by "fin".
  // The cut at 43 characters leaves bars only.
  RemplirTableau(z.zone, "grand", std::string(200, '\\') + "fin");
  EXPECT_EQ(t.cellules[5][16].texte.str(), std::string(200 - 79, '\\').substr(0, 43));

  while (z.zone->nbObjets < nbMaxObjets) z.Point("p", 0, 0);
  AjouterTableau(z.zone, "trop", 2, 0, 0, 2, "1", "1", clNoir, false);  // zone pleine : rien
  RemplirTableau(z.zone, "trop", "a");
  EXPECT_EQ(z.zone->nbObjets, nbMaxObjets);
  // Objects count from 1, so 0 can mean that no object bears the name.
  EXPECT_EQ(IndiceObjet(z.zone, "trop"), 0);
  AjouterTableau(nullptr, "t", 2, 0, 0, 2, "1", "1", clNoir, false);
}

}  // namespace
