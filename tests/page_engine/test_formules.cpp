// Formules : chaque mot-fonction posé sur la grille de cellules (8 x 15 en
// taille 11), ses traits exacts et la place des caractères, sur le canevas
// enregistreur ; puis la lecture des tableaux, les formules hors de la
// notation, et le peintre de zone qui dessine un texte marqué formule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page_engine/formules.h"
#include "peinture_aides.h"

namespace {

using Args = std::vector<int>;

constexpr TCouleur encre{0x0000C0};

// Un caractère posé : son coin, lui-même, « S » pour la police Symbol, sa hauteur.
struct Tcaractere {
  int x, y;
  std::string texte;
  bool symbole = false;
  int hauteur = 15;
  friend bool operator==(const Tcaractere&, const Tcaractere&) = default;
};

std::ostream& operator<<(std::ostream& o, const Tcaractere& c) {
  return o << "{" << c.x << ", " << c.y << ", \"" << c.texte << "\"" << (c.symbole ? " Symbol" : "") << " h"
           << c.hauteur << "}";
}

struct Tdessin {
  std::vector<Args> traits;
  std::vector<Tcaractere> caracteres;
};

Tdessin Dessiner(const std::string& formule, double x = 100, double y = 50) {
  TcanevasEnregistreur c;
  c.police.DefinirTaille(11);
  c.police.couleur = encre;
  DessinerFormule(c, formule, x, y);
  Tdessin d;
  for (const auto& a : c.appels) {
    if (a.operation == "LigneVers") {
      EXPECT_EQ(a.crayon, (Tcrayon{encre, 1, psPlein})) << formule;
      d.traits.push_back(a.arguments);
    } else if (a.operation == "EcrireTexte" && a.texte != " ") {
      EXPECT_EQ(a.police.couleur, encre) << formule;
      d.caracteres.push_back({a.arguments[0], a.arguments[1], a.texte, a.police.nom == "Symbol", a.police.hauteur});
    }
  }
  return d;
}

// Les exemples de chaque mot, en (100, 50) : cellule de 8 x 15, coordonnées
// arrondies au pair.
TEST(Formules, MotsEtLeursDecorations) {
  const struct {
    const char* formule;
    std::vector<Args> traits;
    std::vector<Tcaractere> caracteres;
  } cas[] = {
      // Chapeau d'angle sur les trois cellules.
      {"ang(ABC)", {{100, 52, 112, 47}, {112, 47, 124, 52}}, {{100, 50, "A"}, {108, 50, "B"}, {116, 50, "C"}}},
      // La « ( » devient la cellule du signe ; la barre va jusqu'au bout de l'argument.
      {"rac(2)", {{101, 58, 103, 64}, {103, 64, 106, 50}, {106, 50, 116, 50}}, {{108, 50, "2"}}},
      {"vec(AB)", {{100, 50, 116, 50}, {116, 50, 113, 47}, {116, 50, 113, 53}}, {{100, 50, "A"}, {108, 50, "B"}}},
      // Exposant et indice en taille 8 (11 pixels), leurs cellules laissées vides.
      {"x^(2)+1", {}, {{108, 45, "2", false, 11}, {100, 50, "x"}, {116, 50, "+"}, {124, 50, "1"}}},
      {"a ind(n)", {}, {{116, 56, "n", false, 11}, {100, 50, "a"}}},
      // Deux cellules pour la flèche, puis l'argument.
      {"flec(B)", {{100, 59, 116, 59}, {116, 59, 113, 56}, {116, 59, 113, 62}}, {{116, 50, "B"}}},
      // Fraction sur deux cellules (le plus long terme) ; termes centrés.
      {"x=frac(12;3)+1",
       {{117, 59, 131, 59}},
       {{116, 43, "1"}, {124, 43, "2"}, {120, 59, "3"}, {100, 50, "x"}, {108, 50, "="}, {132, 50, "+"},
        {140, 50, "1"}}},
      // Dénominateur 0,1 h plus haut.
      {"fracS(1;2)", {{101, 59, 107, 59}}, {{100, 43, "1"}, {100, 58, "2"}}},
      // Radical sur le numérateur : une cellule de plus pour le signe.
      {"fracRacN(2;3)",
       {{101, 59, 115, 59}, {101, 51, 104, 58}, {104, 58, 107, 44}, {107, 44, 116, 44}},
       {{108, 43, "2"}, {104, 59, "3"}}},
      // Radical sur le dénominateur, posé 0,1 h plus bas.
      {"fracRacD(3;2)",
       {{101, 59, 115, 59}, {101, 67, 104, 75}, {104, 75, 107, 62}, {107, 62, 116, 62}},
       {{104, 43, "3"}, {108, 60, "2"}}},
      // Un seul radical sur la fraction, dans les deux cellules de gauche.
      {"racFrac(1;4)",
       {{117, 59, 123, 59}, {102, 59, 108, 74}, {108, 74, 114, 44}, {114, 44, 124, 44}},
       {{116, 43, "1"}, {116, 59, "4"}}},
      // Tableau de 2 colonnes de 3 cellules sur une ligne : 6 cellules réservées.
      {"tab(2;1;3;1;a;b)x",
       {{100, 50, 100, 65}, {124, 50, 124, 65}, {148, 50, 148, 65}, {100, 65, 148, 65}, {100, 50, 148, 50}},
       {{104, 49, "a"}, {128, 49, "b"}, {148, 50, "x"}}},
  };
  for (const auto& k : cas) {
    const Tdessin d = Dessiner(k.formule);
    EXPECT_EQ(d.traits, k.traits) << k.formule;
    EXPECT_EQ(d.caracteres, k.caracteres) << k.formule;
  }
}

TEST(Formules, SystemeAvecSonAccolade) {
  TcanevasEnregistreur c;
  c.police.DefinirTaille(11);
  c.police.couleur = encre;
  DessinerFormule(c, "syst(2\\1\\0\\1\\x=frac(1;2)\\y=3)", 100, 50);
  // Accolade en x0, du haut y + h/2 - h + 0,1 h = 44, sur 2 h + 1 = 31 pixels.
  auto accolade = c.Appels("Polyligne");
  ASSERT_EQ(accolade.size(), 1u);
  EXPECT_EQ(accolade[0].crayon.couleur, encre);
  EXPECT_EQ(accolade[0].arguments[0], 102);
  EXPECT_EQ(accolade[0].arguments[1], 44);
  EXPECT_EQ(accolade[0].arguments.back(), 75);
  // Chaque ligne est une formule, une cellule à droite, à sa hauteur.
  std::vector<Tcaractere> vus;
  for (const auto& a : c.Appels("EcrireTexte"))
    if (a.texte != " ") vus.push_back({a.arguments[0], a.arguments[1], a.texte});
  const std::vector<Tcaractere> attendus = {
      {124, 43, "1"}, {124, 59, "2"}, {108, 50, "x"}, {116, 50, "="}, {108, 65, "y"}, {116, 65, "="}, {124, 65, "3"}};
  EXPECT_EQ(vus, attendus);
  EXPECT_EQ(c.Appels("LigneVers").size(), 1u);  // la barre de la fraction
}

// Les substitutions, dans leur ordre : symboles internes, puis caractères Symbol.
TEST(Formules, SymbolesEtMultiplications) {
  const Tdessin d = Dessiner("pi()*2>=3<=environ()perp()carre()triangle()");
  const std::vector<Tcaractere> attendus = {
      {100, 50, "p", true},    {108, 50, "\xD7"},       {116, 50, "2"},          {124, 50, "\xB3", true},
      {132, 50, "3"},          {140, 50, "\xA3", true}, {148, 50, "\xBB", true}, {156, 50, "^", true},
      {165, 50, "\x9B", true}, {174, 50, "\xD1", true},
  };
  EXPECT_EQ(d.caracteres, attendus);
  EXPECT_TRUE(d.traits.empty());
  // « étoile() » devient la croix de l'écrivain à pas fixe.
  EXPECT_EQ(Dessiner("2étoile()3").traits.size(), 2u);
  // Sans mot-fonction, la ligne est écrite telle quelle.
  const Tdessin simple = Dessiner("AB = 3");
  EXPECT_EQ(simple.caracteres,
            (std::vector<Tcaractere>{{100, 50, "A"}, {108, 50, "B"}, {124, 50, "="}, {140, 50, "3"}}));
}

// Les mots se traitent du plus à gauche au plus à droite, chacun sur la ligne
// que les précédents ont laissée.
TEST(Formules, MotsSuccessifs) {
  const Tdessin d = Dessiner("AB=frac(1;2)+rac(3)");
  EXPECT_EQ(d.traits, (std::vector<Args>{{125, 59, 131, 59}, {141, 58, 143, 64}, {143, 64, 146, 50}, {146, 50, 156, 50}}));
  EXPECT_EQ(d.caracteres, (std::vector<Tcaractere>{{124, 43, "1"}, {124, 59, "2"}, {100, 50, "A"}, {108, 50, "B"},
                                                   {116, 50, "="}, {132, 50, "+"}, {148, 50, "3"}}));
}

TEST(Formules, LectureDesTableaux) {
  TtableauAdessiner t;
  t.source = "3;2;2,5;1.5;a;frac(1;2);c;d;e";
  LireTableau(t);
  EXPECT_EQ(t.nbColonnes, 3);
  EXPECT_EQ(t.nbLignes, 2);
  EXPECT_DOUBLE_EQ(t.largeurColonne, 2.5);
  EXPECT_DOUBLE_EQ(t.hauteurLigne, 1.5);
  EXPECT_EQ(t.largeurTotale, 8);  // 7,5 arrondi au pair
  EXPECT_EQ(t.cellules[1][2], "frac(1;2)");  // un « ; » entre parenthèses ne sépare pas
  EXPECT_EQ(t.cellules[2][1], "d");
  // Le dernier champ se relit quand la source s'épuise.
  EXPECT_EQ(t.cellules[2][2], "e");
  EXPECT_EQ(t.cellules[2][3], "e");

  // Plus de 7 lignes ou colonnes : les 7 premières ; largeurs et hauteurs
  // démesurées ou négatives : jamais plus que la ligne, jamais moins que rien.
  const struct {
    const char* source;
    int colonnes, lignes, largeurTotale;
    double largeurColonne, hauteurLigne;
  } bornes[] = {
      {"9;12;1;1", 7, 7, 7, 1, 1},          {"-3;-1;1;1", 0, 0, 0, 1, 1},
      {"7;1;1e300;1e400", 7, 1, 255, 255, 255}, {"7;1;-40;-1", 7, 1, 0, 0, 0},
      {"2;1;x;1", 2, 1, 0, 0, 1},           {"", 0, 0, 0, 0, 0},
  };
  for (const auto& b : bornes) {
    TtableauAdessiner u;
    u.source = b.source;
    LireTableau(u);
    EXPECT_EQ(u.nbColonnes, b.colonnes) << b.source;
    EXPECT_EQ(u.nbLignes, b.lignes) << b.source;
    EXPECT_EQ(u.largeurTotale, b.largeurTotale) << b.source;
    EXPECT_EQ(u.largeurColonne, b.largeurColonne) << b.source;
    EXPECT_EQ(u.hauteurLigne, b.hauteurLigne) << b.source;
  }
}

// Hors de la notation : un mot sans « ) » prend le reste de la ligne, une
// fraction sans « ; » n'a pas de dénominateur, un tableau trop grand garde ses
// 7 premières lignes et colonnes.
TEST(Formules, HorsDeLaNotation) {
  const Tdessin racine = Dessiner("rac(23");
  EXPECT_EQ(racine.traits.back(), (Args{106, 50, 124, 50}));
  EXPECT_EQ(racine.caracteres, (std::vector<Tcaractere>{{108, 50, "2"}, {116, 50, "3"}}));

  const Tdessin fraction = Dessiner("frac(12)+");
  EXPECT_EQ(fraction.traits, (std::vector<Args>{{101, 59, 115, 59}}));
  EXPECT_EQ(fraction.caracteres, (std::vector<Tcaractere>{{100, 43, "1"}, {108, 43, "2"}, {116, 50, "+"}}));

  const Tdessin grand = Dessiner("tab(9;9;1;1;x)");
  EXPECT_EQ(grand.traits.size(), 16u);  // 8 verticales et 8 horizontales
  EXPECT_EQ(grand.caracteres.size(), 49u);

  // Une ligne que les tableaux allongent reste de 255 cellules au plus.
  const Tdessin longue = Dessiner("tab(1;1;200;1;a)tab(1;1;200;1;b)Z");
  EXPECT_EQ(longue.caracteres.back(), (Tcaractere{100 + 254 * 8, 50, "Z"}));
}

// Le peintre de zone dessine un texte marqué formule en taille 11 dans la
// couleur de l'objet, en Courier New ; sans la marque, c'est le texte balisé.
TEST(Formules, PeintreDeZone) {
  peinture_aides::TzonePeinte z;
  Tobjet* o = AjouterObjet(z.zone, "f", genreTexte);
  o->texte = "frac(1;2)";
  o->x = 40;
  o->y = 30;
  o->couleur = clBleu;
  o->afficher = true;
  o->formule = true;
  auto c = z.Enregistrer();
  auto traits = peinture_aides::Traits(c, clBleu);
  EXPECT_EQ(traits, (std::vector<Args>{{41, 39, 47, 39}}));
  std::vector<peinture_aides::Tecrit> ecrits;
  for (const auto& e : peinture_aides::Ecrits(c))
    if (e.texte != " ") ecrits.push_back(e);
  ASSERT_EQ(ecrits.size(), 2u);
  EXPECT_EQ(ecrits[0], (peinture_aides::Tecrit{"1", 40, 23, clBleu}));
  EXPECT_EQ(c.Appels("EcrireTexte")[0].police.nom, "Courier New");

  o->formule = false;
  auto balise = z.Enregistrer();
  ASSERT_FALSE(balise.Appels("EcrireTexte").empty());
  EXPECT_EQ(balise.Appels("EcrireTexte")[0].police.nom, "Times New Roman");
}

}  // namespace
