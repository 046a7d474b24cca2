// Le chapitre 7 par ses quatre dispatcheurs : chaque nœud de 266 à 305 va à sa
// mise en place, à sa vérification, à sa solution et à sa remise en état
// (« Modifier »), ou à celles par défaut.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "ch07_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "table_de_test.h"

namespace {

class TableCh07 : public TableDeTest<ExerciceCh07> {};

// Une ligne par exercice construit : sa page de cours, sa vérification propre
// (sinon celle par défaut), sa solution propre (sinon texteSolution), sa remise
// en état. Un nœud sans ligne (titre de série, exercice pas encore construit)
// ne pose rien. Un exercice construit ajoute sa ligne.
struct TexerciceConstruit {
  int exercice;
  int cours;
  bool verificationPropre;
  bool solutionPropre;
  bool reessai;
};
const TexerciceConstruit construits[] = {
    // Revoir la symétrie axiale : approche expérimentale
    {269, 1145, true, false, false},
    {270, 1145, true, true, true},
    {271, 1145, false, true, false},
    // Symétrique d'un point
    {273, 1145, true, true, true},
    {274, 1145, true, true, true},
    {275, 1100, true, false, false},
    // Symétriques de figures usuelles
    {277, 1145, true, false, false},
    {278, 1145, true, false, false},
    {279, 1145, true, false, false},
    {280, 1145, true, false, false},
    // Propriétés d'équidistance
    {282, 1102, true, true, false},
    {283, 0, true, false, false},
    {284, 0, true, false, false},
    {285, 0, true, false, false},
    {286, 0, true, false, false},
    // Symétrie centrale : approche expérimentale
    {288, 1066, true, false, false},
    {289, 1066, true, true, true},
    {290, 1073, false, true, false},
    // Symétrie centrale : symétrique d'un point
    {292, 1067, true, true, true},
    {293, 1067, true, true, true},
    {294, 1067, true, false, false},
    // Symétriques de figures usuelles
    {296, 1091, true, true, false},
    {297, 1091, true, true, false},
    {298, 1091, true, true, false},
    {299, 1091, true, true, false},
    // Centres et axes de symétrie des figures usuelles
    {301, 1069, true, true, false},
    {302, 1069, true, false, false},
    // Problèmes
    {304, 0, true, true, false},
    {305, 0, true, true, false},
};

std::optional<TexerciceConstruit> Construit(int n) {
  const auto* l = std::find_if(std::begin(construits), std::end(construits),
                               [n](const TexerciceConstruit& e) { return e.exercice == n; });
  if (l == std::end(construits)) return std::nullopt;
  return *l;
}

// Les objets de la figure que montre l'énoncé.
int ObjetsMontres(const Tzone* z) {
  int n = 0;
  for (int i = 1; z && i <= z->nbObjets; ++i) n += Objet(z, i)->visible ? 1 : 0;
  return n;
}

TEST_F(TableCh07, ChaqueNoeudVaOuLaTableLeDit) {
  for (int n = 266; n <= 305; ++n) {
    SCOPED_TRACE("nœud " + std::to_string(n));
    const std::optional<TexerciceConstruit> e = Construit(n);
    // Mise en place : un énoncé et un titre pour chaque exercice, rien ailleurs.
    OuvrirNoeud(n, e.has_value(), e ? e->cours : 0);
    EXPECT_TRUE(!e || !c.titreExercice.empty());

    // « Modifier » : la remise en état cache ce qu'une erreur a montré ;
    // sans elle, rien ne change sur la figure.
    for (int i = 1; i <= Figure()->nbObjets; ++i) Objet(Figure(), i)->visible = true;
    const int montres = ObjetsMontres(Figure());
    ReessayerExoCh07();
    if (e && e->reessai)
      EXPECT_LT(ObjetsMontres(Figure()), montres);
    else
      EXPECT_EQ(ObjetsMontres(Figure()), montres);

    // Vérification par défaut : sans contrôle, elle termine la question sans
    // rien écrire.
    if (!e || !e->verificationPropre) AttendreValidationParDefaut(ValiderExoCh07);

    // Solution : la propre écrit la sienne, celle par défaut texteSolution.
    AttendreSolution(SolutionExoCh07, e && e->solutionPropre);
  }
}

TEST_F(TableCh07, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(271, ValiderExoCh07); }

// Le bouton « Modifier » de la fiche passe bien par le dispatcheur du
// chapitre : l'image hachurée qu'un « Oui » refusé a montrée se cache.
TEST_F(TableCh07, ModifierAppelleLaRemiseEnEtat) {
  OuvrirQuestion(270, 2);
  CliquerCase(1);
  Valider();
  ASSERT_EQ(Verdict(), resultatFaux);
  ASSERT_TRUE(Montre("fond2"));
  Modifier();
  EXPECT_FALSE(Montre("fond2"));
  EXPECT_FALSE(Montre("f2"));
}

// Les comparaisons par noms du chapitre, sur l'axe bleu de 270 et deux points
// cachés de l'axe vrai (a3, a4).
TEST_F(TableCh07, ComparaisonsParNoms) {
  Ouvrir(270);
  Tzone* z = Figure();
  EXPECT_FALSE(DroitePasseParCh07(z, "a1", "a2", {"a3", "a4"}));
  Glisser({{"a1", "a3"}, {"a2", "a4"}});
  EXPECT_TRUE(DroitePasseParCh07(z, "a1", "a2", {"a3", "a4"}));
  EXPECT_TRUE(MemeDroiteCh07(z, "a1", "a2", "a3", "a4"));
  // a2 posé sur a1 : plus de droite, même si chaque écart est nul.
  Glisser({{"a2", "a1"}});
  EXPECT_FALSE(DroitePasseParCh07(z, "a1", "a2", {"a3", "a4"}));
  EXPECT_TRUE(MemeDroiteCh07(z, "a1", "a2", "a3", "a4"));
}

}  // namespace
