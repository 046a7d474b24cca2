// Les données des cinq arbres du catalogue : effectifs, nœuds de chapitre,
// textes exacts, pages de cours et destinations des deux index.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "main_window/arbres.h"

namespace {

// Tallies of one tree. A node is counted either as a rubrique or as a leaf, so rubriques +
// feuilles equals noeuds. The per-level table has room for levels 0 to 3 and holds leaves, not
// headings.
struct Teffectifs {
  int noeuds = 0, rubriques = 0, feuilles = 0;
  int feuillesParNiveau[4] = {0, 0, 0, 0};
};

// Reads the tree from its flat list, where a parent is directly followed by its first child.
// Parenthood is deduced from levels alone: with levels 0, 1, 2, 1 the first two nodes are
// rubriques and the last two are leaves.
Teffectifs Compter(const std::vector<TnoeudCatalogue>& v) {
  Teffectifs e;
  e.noeuds = int(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // The bound is tested before v[i + 1] is read; the last node has no successor and therefore
    // counts as a leaf.
    const bool aEnfants = i + 1 < v.size() && v[i + 1].niveau > v[i].niveau;
    if (aEnfants) {
      ++e.rubriques;
    } else {
      ++e.feuilles;
      // A leaf deeper than level 3 would still enter feuilles but no cell of the table, so the
      // cells would then add up to less than the total.
      if (v[i].niveau >= 0 && v[i].niveau < 4) ++e.feuillesParNiveau[v[i].niveau];
    }
  }
  return e;
}

// Same rule as in Compter, for one position. An index outside the list gives false instead of a
// read out of bounds, which lets DestinationsDesIndex pass the result of a subtraction without
// checking it first. The test i >= 0 must come before the conversions to size_t, where a negative
// value would become a huge one.
bool EstFeuille(TarbreCatalogue a, int i) {
  const auto& v = NoeudsCatalogue(a);
  // A successor at the same level is a sibling and one at a lower level belongs to another branch:
  // both mean that node i has no child.
  return i >= 0 && i < int(v.size()) && (i + 1 == int(v.size()) || v[size_t(i) + 1].niveau <= v[size_t(i)].niveau);
}

// Gives the indice field of the top nodes, not their position. Callers use the result to index the
// list, which requires the two to be equal.
std::vector<int> NoeudsDeNiveau0(TarbreCatalogue a) {
  std::vector<int> r;
  for (const auto& n : NoeudsCatalogue(a))
    if (n.niveau == 0) r.push_back(n.indice);
  return r;
}

TEST(DonneesArbres, EffectifsDeChaqueArbre) {
  // -1 : chiffre que la description ne donne pas.
  struct Tcas {
    TarbreCatalogue arbre;
    int noeuds, rubriques, feuilles;
    int feuillesParNiveau[4];
  };
  // Rows must stay consistent with themselves: for the exercises 127 + 457 = 584 nodes, and the
  // leaves by level give 0 + 2 + 334 + 121 = 457.
  const Tcas cas[] = {
      {arbreExercices, 584, 127, 457, {0, 2, 334, 121}},
      {arbreCours, 151, 40, 111, {0, 11, 100, 0}},
      {arbreFiguranimes, 20, 3, 17, {0, 12, 5, 0}},
      {arbreParTheme, 114, 21, 93, {0, 0, -1, -1}},
      {arbreAlphabetique, 357, 81, 276, {0, 61, -1, -1}},
  };
  for (const Tcas& c : cas) {
    const Teffectifs e = Compter(NoeudsCatalogue(c.arbre));
    EXPECT_EQ(e.noeuds, c.noeuds) << c.arbre;
    EXPECT_EQ(e.rubriques, c.rubriques) << c.arbre;
    EXPECT_EQ(e.feuilles, c.feuilles) << c.arbre;
    for (int p = 0; p < 4; ++p) {
      // A negative expectation skips the comparison, so for the two indexes the split between
      // levels 2 and 3 is checked by its sum further down.
      if (c.feuillesParNiveau[p] >= 0) {
        EXPECT_EQ(e.feuillesParNiveau[p], c.feuillesParNiveau[p]) << c.arbre << " " << p;
      }
    }
  }
  // Les feuilles des deux index sont aux profondeurs 2 et 3, et au mot (profondeur 1) pour l'alphabétique.
  const Teffectifs theme = Compter(NoeudsCatalogue(arbreParTheme));
  // 93 is also the total of leaves of this tree, so none may sit at level 0 or 1.
  EXPECT_EQ(theme.feuillesParNiveau[2] + theme.feuillesParNiveau[3], 93);
  const Teffectifs alpha = Compter(NoeudsCatalogue(arbreAlphabetique));
  // The 61 leaves at level 1 are taken off the 276, which leaves 215 for the two deeper levels.
  EXPECT_EQ(alpha.feuillesParNiveau[2] + alpha.feuillesParNiveau[3], 276 - 61);
}

TEST(DonneesArbres, PremierNiveauDeChaqueArbre) {
  // A gap between two values is the size of a chapter with its heading: 68 - 0 = 68 nodes for the
  // first one. Inserting a node shifts the later values, and with them the node numbers used in
  // the other tests.
  EXPECT_EQ(NoeudsDeNiveau0(arbreExercices),
            (std::vector<int>{0, 68, 115, 164, 196, 238, 266, 306, 344, 388, 445, 499, 552}));
  EXPECT_EQ(NoeudsDeNiveau0(arbreCours), (std::vector<int>{0, 11, 21, 35, 43, 55, 64, 75, 86, 97, 109, 120, 131, 139}));
  EXPECT_EQ(NoeudsDeNiveau0(arbreFiguranimes), (std::vector<int>{0, 9}));
  EXPECT_EQ(NoeudsDeNiveau0(arbreParTheme), (std::vector<int>{0, 28, 43}));
  EXPECT_EQ(NoeudsDeNiveau0(arbreAlphabetique).size(), 20u);
  std::string lettres;
  // Joining the titles checks text, order and number together: a stray blank or a title of two
  // characters would break the equality. J, K, W, X, Y and Z have no entry.
  for (int i : NoeudsDeNiveau0(arbreAlphabetique)) lettres += NoeudsCatalogue(arbreAlphabetique)[size_t(i)].texte;
  EXPECT_EQ(lettres, "ABCDEFGHILMNOPQRSTUV");
  const auto& theme = NoeudsCatalogue(arbreParTheme);
  EXPECT_EQ(theme[0].texte, "Numérique");
  EXPECT_EQ(theme[28].texte, "Gestion de données");
  EXPECT_EQ(theme[43].texte, "Géométrie");
}

// Chaque chapitre : son nœud, son titre, son premier et son dernier exercice.
TEST(DonneesArbres, ChapitresDesExercices) {
  struct Tchapitre {
    int noeud;
    const char* titre;
    int premier, dernier;
  };
  // Rows must be in rising order of noeud, because the end of a chapter is read from the row that
  // follows.
  const Tchapitre chapitres[] = {
      {0, "1. Enchaînement d'opérations", 3, 67},
      {68, "2. Nombres en écriture fractionnaire", 71, 114},
      {115, "3. Les nombres relatifs", 117, 163},
      {164, "4. Équations", 166, 195},
      {196, "5. Proportionnalité", 198, 237},
      {238, "6. Représentation et traitement des données", 240, 265},
      {266, "7. Symétrie centrale. Centre de symétrie", 269, 305},
      {306, "8. Parallélogrammes. Quadrilatères", 308, 343},
      {344, "9. Angles et parallélisme", 346, 387},
      {388, "10. Triangles : constructions", 390, 444},
      {445, "11. Prismes et cylindres", 448, 498},
      {499, "12. Calculs d'aires", 501, 551},
      {552, "13. Volumes", 554, 583},
  };
  const auto& v = NoeudsCatalogue(arbreExercices);
  // ASSERT and not EXPECT: the loops below index the list up to 583 and must not run on a shorter
  // one.
  ASSERT_EQ(v.size(), 584u);
  for (size_t c = 0; c < 13; ++c) {
    const Tchapitre& ch = chapitres[c];
    EXPECT_EQ(v[size_t(ch.noeud)].texte, ch.titre);
    // Exclusive end: the first chapter covers nodes 0 to 67, and the last one, without a
    // successor, runs from 552 to 583.
    const int fin = c + 1 < 13 ? chapitres[c + 1].noeud : 584;
    int premier = -1, dernier = -1;
    for (int i = ch.noeud; i < fin; ++i)
      if (EstFeuille(arbreExercices, i)) {
        // Set once, at the first leaf met, while dernier is overwritten at each leaf. In the first
        // chapter nodes 0, 1 and 2 are nested headings, so premier becomes 3.
        if (premier < 0) premier = i;
        dernier = i;
      }
    EXPECT_EQ(premier, ch.premier) << ch.titre;
    EXPECT_EQ(dernier, ch.dernier) << ch.titre;
  }
  // These are the two level-1 leaves counted for the exercises in EffectifsDeChaqueArbre: one in
  // chapter 4, one in chapter 9.
  std::vector<int> auNiveau1;
  for (int i = 0; i < 584; ++i)
    if (EstFeuille(arbreExercices, i) && v[size_t(i)].niveau == 1) auNiveau1.push_back(i);
  EXPECT_EQ(auNiveau1, (std::vector<int>{177, 377}));
}

TEST(DonneesArbres, TextesExactsAvecLeursBlancs) {
  struct Tcas {
    int noeud;
    int niveau;
    const char* texte;
  };
  // Double and trailing blanks belong to the expected texts, as in nodes 20, 51 and 507; trimming
  // them here makes the test fail. The comparison is made byte by byte, so these literals must
  // have the same encoding as the data.
  const Tcas cas[] = {
      {3, 3, "Addition à poser"},
      {20, 3, "Division euclidienne  à poser avec diviseur à un chiffre"},
      {34, 1, "Expressions sans parenthèses: priorités opératoires"},
      {37, 2, "Les quatre opérations, série 1"},
      {51, 2, "Calcul avec variable à remplacer "},
      {177, 1, "Tester une inégalité"},
      {377, 1, "Calcul mental "},
      {470, 3, "le nombre de faces cachées"},
      {476, 3, "Figure 2 (prisme \"posé sur une base\")"},
      {507, 2, "Changer l'aire sans changer le périmètre  "},
  };
  const auto& v = NoeudsCatalogue(arbreExercices);
  for (const Tcas& c : cas) {
    EXPECT_EQ(v[size_t(c.noeud)].texte, c.texte) << c.noeud;
    EXPECT_EQ(v[size_t(c.noeud)].niveau, c.niveau) << c.noeud;
  }
  // Les textes sont en Windows-1252 : « à » est un seul octet.
  EXPECT_EQ(v[3].texte.size(), 16u);
  // "Addition" and its blank fill bytes 0 to 8, so the accented letter is byte 9 and the total is
  // 9 + 1 + 1 + 5 = 16. In UTF-8 the letter would take two bytes and the size would be 17.
  EXPECT_EQ(v[3].texte[9], '\xE0');
}

// Les feuilles de l'arbre des cours sont exactement les pages qui ont une image.
TEST(DonneesArbres, FeuillesDuCoursSontLesPagesDeCours) {
  // Missing numbers are headings, since a page number is the base plus the node position. Between
  // 1010 and 1013, for instance, come chapter node 11 and its rubrique "Le cours", node 12.
  const std::map<int, std::string> pages = {
      {1002, "Expressions sans parenthèses : priorités opératoires"}, {1003, "Expressions avec parenthèses"},
      {1004, "Conventions d'écriture"}, {1005, "Distributivité"}, {1007, "Organiser le calcul d'une expression"},
      {1008, "Traduire un énoncé par une expression"}, {1009, "Réfléchir avant de calculer"},
      {1010, "Choisir entre plusieurs expressions"}, {1013, "Sens de l'écriture fractionnaire"},
      {1014, "Comparaison de nombres en écriture fractionnaire"},
      {1015, "Addition, soustraction de nombres en écriture fractionnaire"},
      {1016, "Multiplication de nombres en écriture fractionnaire"},
      {1018, "Simplifier des écritures fractionnaires"}, {1019, "Comparer des nombres en écriture fractionnaire"},
      {1020, "Additionner, soustraire, multiplier"}, {1023, "Notion de nombre relatif"}, {1024, "Repérage"},
      {1025, "Comparaison de nombres relatifs"}, {1026, "Addition de deux nombres relatifs"},
      {1027, "Soustraction de deux nombres relatifs"}, {1029, "Repérer un point du plan"},
      {1030, "Ranger des nombres relatifs"}, {1031, "Additionner deux nombres relatifs"},
      {1032, "Soustraire deux nombres relatifs"}, {1033, "Calculer une expression"},
      {1034, "Écrire un programme de calcul"}, {1037, "Égalités"}, {1038, "Tester une égalité"},
      {1039, "Équations"}, {1041, "Résoudre sans écrire d'équation"}, {1042, "Résoudre en écrivant une équation"},
      {1045, "Tableau de proportionnalité"}, {1046, "Compléter un tableau de proportionnalité"},
      {1047, "Calcul d'un pourcentage"}, {1048, "Échelle"}, {1049, "Mouvement uniforme"},
      {1051, "Reconnaître un tableau de proportionnalité"},
      {1052, "Créer et compléter un tableau de proportionnalité"}, {1053, "Comparer des proportions"},
      {1054, "Calculer et utiliser la durée d'un trajet"}, {1057, "Effectifs. Fréquences"},
      {1058, "Regroupement de données en classes"}, {1059, "Représentation de données"},
      {1061, "Calculer et utiliser des fréquences"}, {1062, "Réaliser un diagramme semi-circulaire"},
      {1063, "Réaliser un histogramme"}, {1066, "Approche expérimentale"}, {1067, "Symétrique d'un point"},
      {1068, "Symétriques de figures usuelles"}, {1069, "Centres et axes de symétrie de figures"},
      {1071, "Construire des symétriques d'un point"}, {1072, "Construire la symétrique d'une figure"},
      {1073, "Utiliser les propriétés des symétries centrales"}, {1074, "Compléter la symétrique d'une figure"},
      {1077, "Parallélogramme et centre de symétrie"}, {1078, "Du quadrilatère au parallélogramme"},
      {1079, "Parallélogrammes particuliers : rectangle, losange, carré"},
      {1080, "Du parallélogramme aux rectangle, losange, carré"},
      {1082, "Construire le quatrième sommet d'un parallélogramme"},
      {1083, "Construire un parallélogramme à partir de ses diagonales"},
      {1084, "Construire un rectangle à partir de ses diagonales"},
      {1085, "Construire un losange à partir de ses diagonales"}, {1088, "Vocabulaire des angles"},
      {1089, "Angles formés par deux parallèles et une sécante"},
      {1090, "Reconnaissance angulaire du parallélisme"}, {1091, "Somme des angles d'un triangle"},
      {1093, "Penser à compléter la figure"}, {1094, "Reconnaître des parallèles"},
      {1095, "Calculer des mesures d'angle dans un triangle"}, {1096, "Reconnaître des perpendiculaires"},
      {1099, "Construction de triangles"}, {1100, "Inégalité triangulaire"},
      {1101, "Cercle circonscrit à un triangle"}, {1102, "Hauteurs d'un triangle"},
      {1103, "Médianes d'un triangle"}, {1105, "Utiliser la somme des angles d'un triangle"},
      {1106, "Reproduire un angle au compas"}, {1107, "Utiliser l'inégalité triangulaire"},
      {1108, "Construire l'orthocentre d'un triangle"}, {1111, "Description d'un prisme droit"},
      {1112, "Fabrication d'un prisme droit"}, {1113, "Description d'un cylindre de révolution"},
      {1114, "Fabrication d'un cylindre de révolution"},
      {1116, "Représenter un prisme droit avec les bases en vraie grandeur"},
      {1117, "Construire un patron d'un prisme droit"}, {1118, "Représenter un cylindre \"posé sur une base\""},
      {1119, "Construire un patron d'un cylindre"}, {1122, "Aire d'un parallélogramme"},
      {1123, "Aire d'un triangle"}, {1124, "Aire d'un disque"}, {1125, "Aire latérale de solides"},
      {1127, "Utiliser la formule de l'aire d'un parallélogramme"},
      {1128, "Utiliser la formule de l'aire d'un triangle"}, {1129, "Utiliser une décomposition"},
      {1130, "Calculer l'aire latérale d'un cylindre"}, {1133, "Unités de volume et de capacités"},
      {1134, "Volume d'un prisme droit"}, {1135, "Volume d'un cylindre"},
      {1137, "Calculer le volume d'un prisme droit"},
      {1138, "Calculer le volume ou la hauteur d'un cylindre de révolution"}, {1140, "Opérations"},
      {1141, "Nombres en écriture fractionnaire"}, {1142, "Proportionnalité"}, {1143, "Règle, équerre, compas"},
      {1144, "Angles"}, {1145, "Symétrie axiale"}, {1146, "Triangles particuliers"},
      {1147, "Quadrilatères particuliers"}, {1148, "Unités usuelles"}, {1149, "Périmètre et aire"},
      {1150, "Parallélépipède rectangle"},
  };
  // A map silently drops a repeated key, so this size check reveals a page number entered twice in
  // the table above.
  ASSERT_EQ(pages.size(), 111u);
  const auto& v = NoeudsCatalogue(arbreCours);
  std::map<int, std::string> feuilles;
  for (int i = 0; i < int(v.size()); ++i)
    if (EstFeuille(arbreCours, i)) feuilles[basePagesCours + i] = v[size_t(i)].texte;
  // Equality of the maps covers both directions, a page missing or in excess, as well as the text
  // of each page.
  EXPECT_EQ(feuilles, pages);
  // Sous chaque chapitre, « Le cours » puis « Méthodes » ; le formulaire porte ses pages lui-même.
  for (int c : NoeudsDeNiveau0(arbreCours)) {
    std::vector<std::string> rubriques;
    // The walk stops at the next level-0 node, the start of another chapter. Level-1 leaves are
    // left out, so the formulaire, whose pages hang directly under it, yields an empty list.
    for (int i = c + 1; i < int(v.size()) && v[size_t(i)].niveau > 0; ++i)
      if (v[size_t(i)].niveau == 1 && !EstFeuille(arbreCours, i)) rubriques.push_back(v[size_t(i)].texte);
    if (c == 139) {
      EXPECT_EQ(v[139].texte, "Formulaire et rappels de sixième");
      EXPECT_TRUE(rubriques.empty());
    } else {
      EXPECT_EQ(rubriques, (std::vector<std::string>{"Le cours", "Méthodes"})) << c;
    }
  }
}

TEST(DonneesArbres, FeuillesDesFiguranimes) {
  std::set<int> pages;
  // The gaps in the expected set, 1500, 1509 and 1514, are the three headings at nodes 0, 9 and
  // 14.
  for (int i = 0; i < 20; ++i)
    if (EstFeuille(arbreFiguranimes, i)) pages.insert(basePagesFiguranime + i);
  EXPECT_EQ(pages, (std::set<int>{1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1510, 1511, 1512, 1513, 1515, 1516,
                                  1517, 1518, 1519}));
  const auto& v = NoeudsCatalogue(arbreFiguranimes);
  EXPECT_EQ(v[0].texte, "Illustrations");
  EXPECT_EQ(v[9].texte, "Constructions");
  EXPECT_EQ(v[14].texte, "Constructions au compas");
  // Being at level 1, this heading puts its five pages, 1515 to 1519, at level 2; the other twelve
  // pages are at level 1.
  EXPECT_EQ(v[14].niveau, 1);
}

// Les 363 numéros d'index qui ouvrent une page, les six notes, et rien d'autre.
TEST(DonneesArbres, DestinationsDesIndex) {
  int pagesCours = 0, pagesFiguranime = 0;
  std::set<int> notes;
  // The range goes beyond both ends of the indexes, so a number outside them that received a
  // destination would distort the counts below.
  for (int n = 1990; n < 3000; ++n) {
    const TdestinationIndex d = DestinationIndex(n);
    switch (d.genre) {
      case destinationCours:
        ++pagesCours;
        // A page below the base gives a negative position, which EstFeuille answers with false: a
        // wrong number fails here without reading outside the list.
        EXPECT_TRUE(EstFeuille(arbreCours, d.page - basePagesCours)) << n << " -> " << d.page;
        break;
      case destinationFiguranime:
        ++pagesFiguranime;
        EXPECT_TRUE(EstFeuille(arbreFiguranimes, d.page - basePagesFiguranime)) << n << " -> " << d.page;
        break;
      case destinationNote:
        notes.insert(n);
        // A note carries no page; its own number n is what identifies it, hence the set of n.
        EXPECT_EQ(d.page, 0);
        break;
      case destinationAucune: EXPECT_EQ(d.page, 0); break;
    }
  }
  // With the six notes this makes 369, which is the sum of the leaves of the two indexes, 93 +
  // 276.
  EXPECT_EQ(pagesCours + pagesFiguranime, 363);
  EXPECT_EQ(notes, (std::set<int>{2007, 2531, 2595, 2699, 2715, 2846}));
  // Chaque feuille d'index a sa destination, aucune rubrique n'en a.
  for (TarbreCatalogue a : {arbreParTheme, arbreAlphabetique}) {
    // Compares two booleans, so a leaf without destination and a heading with one both fail.
    const auto& v = NoeudsCatalogue(a);
    for (int i = 0; i < int(v.size()); ++i)
      EXPECT_EQ(v[size_t(i)].destination.genre != destinationAucune, EstFeuille(a, i)) << a << " " << i;
  }
  struct Tcas {
    int numero;
    TgenreDestination genre;
    int page;
  };
  // The limits follow the tree sizes: 2113 = 2000 + 113 is the last of 114 nodes and 2856 = 2500 +
  // 356 the last of 357, so 2114 and 2857 give nothing. An empty destination does not mean that a
  // link is ignored: ChaqueNumeroVaASonOuvreur expects 1999, 2000 and 2876 to reach AfficherInfo.
  // 1501 is itself a page, not an index number.
  const Tcas cas[] = {
      {2003, destinationCours, 1002},       {2577, destinationCours, 1002},
      {2014, destinationFiguranime, 1501},  {2704, destinationFiguranime, 1501},
      {2002, destinationCours, 1140},       {2663, destinationCours, 1135},
      {2000, destinationAucune, 0},         {2500, destinationAucune, 0},
      {2113, destinationCours, 1150},       {2114, destinationAucune, 0},
      {2856, destinationCours, 1135},       {2857, destinationAucune, 0},
      {2859, destinationAucune, 0},         {1998, destinationAucune, 0},
      {1999, destinationAucune, 0},         {2876, destinationAucune, 0},
      {-1, destinationAucune, 0},           {1501, destinationAucune, 0},
  };
  for (const Tcas& c : cas) {
    const TdestinationIndex d = DestinationIndex(c.numero);
    EXPECT_EQ(d.genre, c.genre) << c.numero;
    EXPECT_EQ(d.page, c.page) << c.numero;
  }
}

// A line reads: index, level, text between bars, optional destination. A rejected line is skipped
// without using up its index, which is why several lines here claim index 2 until a valid one
// takes it.
TEST(DonneesArbres, LectureEcarteLesLignesMalFormees) {
  const std::string texte =
      "# commentaire\n"
      "\n"
      "0 0 |Racine|\r\n"
      "1 1 |avec | une barre| cours 1002\n"
      "2 3 |saute un niveau|\n"
      "2 1 |destination inconnue| page 12\n"
      "2 1 |page manquante| cours\n"
      "2 1 sans barres\n"
      "5 1 |indice hors suite|\n"
      "x 1 |indice illisible|\n"
      "2 1 |  blancs gardés  | note\n"
      "3 2 |figure| figuranime 1501";
  // Four lines survive, with indices 0, 1, 2 and 3. "2 3" is refused because it follows level 1
  // and may go down to level 2 at most; "5 1" because index 2 is expected; a destination with an
  // unknown word or without its page discards the whole line.
  const auto v = LireDonneesArbre(texte);
  ASSERT_EQ(v.size(), 4u);
  // The carriage return before the line feed leaves no trace and does not cause the line to be
  // refused.
  EXPECT_EQ(v[0].texte, "Racine");
  // The text extends to the last bar of the line, so a bar inside it is kept.
  EXPECT_EQ(v[1].texte, "avec | une barre");
  EXPECT_EQ(v[1].destination.genre, destinationCours);
  EXPECT_EQ(v[1].destination.page, 1002);
  EXPECT_EQ(v[2].texte, "  blancs gardés  ");
  EXPECT_EQ(v[2].destination.genre, destinationNote);
  // One level deeper than the preceding node is accepted. This last line also has no line feed and
  // must still be read.
  EXPECT_EQ(v[3].niveau, 2);
  EXPECT_EQ(v[3].destination.genre, destinationFiguranime);
  EXPECT_EQ(v[3].destination.page, 1501);
  EXPECT_TRUE(LireDonneesArbre("").empty());
  // The first node has no parent, so a level other than 0 is refused there and nothing remains.
  EXPECT_TRUE(LireDonneesArbre("0 1 |premier nœud trop profond|\n").empty());
}

}  // namespace
