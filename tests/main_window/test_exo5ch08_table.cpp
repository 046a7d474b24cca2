// Le chapitre 8 par ses quatre dispatcheurs : chaque nœud de 306 à 343 va à sa
// mise en place, à sa vérification, à sa solution et à sa remise en état, ou à
// celles par défaut.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chapters/exo5ch08.h"
#include "exercise_engine/codes_reponses.h"
#include "exo5ch08_de_test.h"
#include "table_de_test.h"

namespace {

class TableCh08 : public TableDeTest<ExerciceCh08> {};

// Une ligne par exercice construit : sa vérification propre (sinon celle par
// défaut), sa solution propre (sinon texteSolution), sa remise en état avant
// « Modifier », sa page de cours. Un nœud sans ligne (titre de série, racine,
// exercice pas encore construit) ne pose rien.
struct TexerciceConstruit {
  int exercice;
  bool verificationPropre;
  bool solutionPropre;
  bool remiseEnEtat;
  int cours;
};
const TexerciceConstruit construits[] = {
    // Revoir les acquis
    {308, true, true, false, 0},
    {309, false, true, false, 0},
    {310, false, true, false, 0},
    {311, true, false, false, 0},
    {312, true, false, false, 0},
    {313, true, false, false, 0},
    {314, true, false, false, 0},
    // Parallélogramme et centre de symétrie
    {316, true, true, true, 1077},
    {317, true, true, false, 1077},
    {318, true, true, true, 1077},
    {319, false, true, false, 1077},
    {320, false, true, false, 1077},
    // Du quadrilatère au parallélogramme
    {322, true, false, false, 1078},
    {323, true, false, false, 1078},
    {324, true, false, false, 1082},
    {325, true, false, false, 1083},
    {326, false, true, false, 1078},
    // Parallélogrammes particuliers
    {328, true, false, false, 1078},
    {329, true, false, false, 1079},
    {330, true, false, false, 1079},
    {331, true, false, false, 1079},
    // Du parallélogramme aux rectangle, losange, carré
    {333, true, true, false, 1080},
    {334, true, true, false, 1080},
    {335, true, true, false, 1084},
    {336, true, true, false, 1085},
    {337, true, true, false, 1080},
    {338, false, true, false, 1080},
    {339, false, true, false, 1080},
    {340, false, true, false, 1080},
    {342, true, true, false, 1080},
    {343, true, true, true, 1080},
};

// L'état visible de la figure de l'énoncé : ses objets et lesquels se montrent.
std::string EtatFigure(const Tzone* z) {
  std::string r;
  for (int i = 1; i <= z->nbObjets; ++i) r += Objet(z, i)->visible ? '1' : '0';
  return r;
}

TEST_F(TableCh08, ChaqueNoeudVaOuLaTableLeDit) {
  for (int n = 306; n <= 343; ++n) {
    SCOPED_TRACE("nœud " + std::to_string(n));
    const std::optional<TexerciceConstruit> e = LigneConstruite(construits, n);
    OuvrirNoeud(n, bool(e), e ? e->cours : 0);

    // Remise en état : la figure ne change que pour celles de la table.
    const std::string avant = EtatFigure(Figure());
    ReessayerExoCh08();
    if (!e || !e->remiseEnEtat) {
      EXPECT_EQ(EtatFigure(Figure()), avant);
    }

    // Vérification : celle par défaut termine une question sans contrôle sans
    // rien écrire ; une propre juge la figure telle que posée, et dit pourquoi
    // elle la refuse.
    const bool propre = e && e->verificationPropre;
    EXPECT_EQ(ValiderSansControle(ValiderExoCh08).empty(), !propre);
    EXPECT_EQ(c.questionTerminee, !propre);

    // Solution : la propre écrit la sienne, celle par défaut texteSolution.
    AttendreSolution(SolutionExoCh08, e && e->solutionPropre);
  }
}

TEST_F(TableCh08, ExerciceZeroNeVerifieRien) { AttendreExerciceZeroSansVerification(309, ValiderExoCh08); }

}  // namespace
