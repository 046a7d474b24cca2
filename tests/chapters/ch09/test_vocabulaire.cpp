// Chapitre 9, 353 à 358 : deux angles complémentaires, supplémentaires,
// opposés par le sommet ou adjacents, placés en glissant des points du
// quadrillage ; puis le nom d'un angle alterne-interne ou correspondant tapé.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ch09_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

struct TcasFigure {
  const char* nom;
  int exercice, question;
  TfigureCh09 figure;  // vide et sans refus : la figure juste du banc
  const char* refus;   // nullptr : accepté
};

class VocabulaireCh09 : public ExerciceCh09 {
 protected:
  // La question ouverte, la figure faite, validée : le refus attendu, ou
  // l'acceptation avec tous les points.
  void Juger(const TcasFigure& e) {
    SCOPED_TRACE(std::string(e.nom) + " (" + std::to_string(e.exercice) + ", question " +
                 std::to_string(e.question) + ")");
    OuvrirQuestion(e.exercice, e.question);
    if (e.refus || !e.figure.empty())
      Poser(e.figure);
    else
      PlacerJuste();
    Valider();
    if (e.refus) {
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_NE(TexteSolution().find(e.refus), std::string::npos) << TexteSolution();
      EXPECT_FALSE(Terminee());
      return;
    }
    EXPECT_EQ(Verdict(), resultatJuste) << TexteSolution();
    EXPECT_EQ(Points(), c.baremeQuestion);
  }
};

TEST_F(VocabulaireCh09, ChaqueFigureEtSonRefus) {
  const TcasFigure cas[] = {
      // Les angles AOB et BOC ne sont pas entiers, leur somme l'est sur la demi-droite à 45°.
      {"353 C (7 ; 5)", 353, 1, {{"C", 7, 5}}, nullptr},
      {"353 C (3 ; 1)", 353, 1, {{"C", 3, 1}}, nullptr},
      {"353 départ", 353, 1, {}, "$3AOB$N et $3BOC$N mesurent plus de 90° à eux deux."},
      {"353 C (1 ; 4)", 353, 1, {{"C", 1, 4}}, "$3AOB$N et $3BOC$N mesurent moins de 90° à eux deux."},
      {"353 q2 départ", 353, 2, {}, "$3BAC$N et $3ABD$N mesurent plus de 90° à eux deux."},
      {"353 q3 E sur D", 353, 3, {{"E", 4, -3}}, "L'angle $3CDE$N n'est pas défini."},
      {"354 C sur O", 354, 1, {{"C", -1, -4}}, "L'angle $3BOC$N n'est pas défini."},
      {"354 q3 départ", 354, 3, {}, "$3ADC$N et $3CBE$N mesurent"},
      {"355 q2 F sur E", 355, 2, {{"F", 6, 1}}, "L'angle $3FEA$N n'est pas défini."},
      // Opposés : D face à A et C face à B aussi.
      {"355 dans l'autre ordre", 355, 1, {{"C", 6, 1}, {"D", 4, 2}, {"E", 2, -2}}, nullptr},
      {"355 angles confondus", 355, 1, {{"C", 0, -6}, {"D", -2, -5}, {"E", 2, -2}},
       "Les côtés des angles ne sont pas dans le prolongement les uns des autres."},
      {"355 départ", 355, 1, {}, "Les deux angles n'ont pas le même sommet."},
      {"355 vert non défini", 355, 1, {{"C", 7, 3}}, "L'angle vert n'est pas défini."},
      {"355 vert nul", 355, 1, {{"C", 4, 2}, {"D", 6, 1}, {"E", 2, -2}, {"D", 6, 6}}, "L'angle vert est nul."},
      // Côté commun [OB) et [EC) : la somme prend AOB et DOB.
      {"356 côté commun B et C", 356, 1, {{"C", -6, -8}, {"D", -2, 0}, {"E", 2, -2}}, nullptr},
      {"356 vert dans le bleu", 356, 1, {{"C", 1, -4}, {"D", -4, -9}, {"E", 2, -2}},
       "Les deux angles sont contenus l'un dans l'autre."},
      {"356 pas complémentaires", 356, 1, {{"C", 1, -4}, {"D", 6, 1}, {"E", 2, -2}},
       "Les deux angles sont bien adjacents, mais pas complémentaires."},
      {"356 pas supplémentaires", 356, 2, {{"C", 1, -4}, {"D", 5, -6}, {"E", 2, -2}},
       "Les deux angles sont bien adjacents, mais pas supplémentaires."},
      {"356 sans côté commun", 356, 1, {{"C", 3, -7}, {"D", 5, -6}, {"E", 2, -2}},
       "Les deux angles n'ont pas de côté commun."},
      // Le bleu plat se dit avant tout sur la forme du vert, ici sans sommet commun.
      {"356 bleu plat", 356, 1, {{"B", 4, 2}}, "L'angle bleu est plat."},
  };
  for (const TcasFigure& e : cas) Juger(e);
  // Les figures justes du banc, à chaque question.
  for (const auto& [n, questions] : {std::pair{353, 3}, {354, 3}, {355, 2}, {356, 2}})
    for (int q = 1; q <= questions; ++q) Juger({"juste", n, q, {}, nullptr});
}

TEST_F(VocabulaireCh09, LesSolutionsEtLeBaremeDeLaTroisiemeQuestion) {
  struct Tcas {
    int exercice, question, bareme;
    const char* ligne;
  };
  const Tcas cas[] = {
      {353, 1, 2, "En effet, l'angle $3AOC$N est droit."},
      {353, 3, 3, "et les angles opposés du parallélogramme sont égaux."},
      {354, 2, 2, "(BD) sont parallèles, les angles correspondants $3BAC$N et $3EBD$N sont égaux."},
      {354, 3, 3, "$3CBE$N et $3ADC$N mesurent bien 180° à eux deux."},
      {355, 1, 2, "Les deux angles sont bien opposés par le sommet."},
      {355, 2, 2, "et $3EAD$N et $3FEA$N forment les angles aigus d'un triangle rectangle."},
      {356, 2, 2, "Les deux angles sont bien adjacents supplémentaires."},
  };
  for (const Tcas& e : cas) {
    SCOPED_TRACE(std::to_string(e.exercice) + " question " + std::to_string(e.question));
    OuvrirQuestion(e.exercice, e.question);
    EXPECT_EQ(c.baremeQuestion, e.bareme);
    PlacerJuste();
    Valider();  // la question finie, sa solution s'écrit
    EXPECT_NE(TexteSolution().find(e.ligne), std::string::npos) << TexteSolution();
  }
}

TEST_F(VocabulaireCh09, NommerLAngleAlterneInterneOuCorrespondant) {
  struct Tcas {
    int exercice, question;
    const char* nom;
    unsigned char verdict;
  };
  const Tcas cas[] = {
      {357, 1, "GBA", resultatJuste}, {357, 1, "ABG", resultatJuste}, {357, 1, "GBD", resultatJuste},
      {357, 1, "DBG", resultatJuste}, {357, 1, "GAB", resultatFaux},  {357, 1, "EBA", resultatFaux},
      {357, 1, "GBZ", resultatIncompris},
      // Seuls D et C sont listés : E, pourtant sur (AC), ne passe pas.
      {358, 2, "DAC", resultatJuste}, {358, 2, "CAD", resultatJuste}, {358, 2, "EAC", resultatFaux},
  };
  for (const Tcas& e : cas) {
    SCOPED_TRACE(std::to_string(e.exercice) + " " + e.nom);
    OuvrirQuestion(e.exercice, e.question);
    Taper(1, e.nom);
    Entree();
    EXPECT_EQ(Verdict(), e.verdict);
    if (e.verdict == resultatIncompris) {
      EXPECT_FALSE(Terminee());
    }
  }
  OuvrirQuestion(357, 1);
  EXPECT_NE(TexteEnonce().find("Les angles $3EAB$1 et $3......$1 sont alternes$-internes."), std::string::npos);
  Taper(1, "GBA");
  Entree();
  EXPECT_NE(TexteSolution().find("Les angles $3EAB$1 et $3GBA$1 sont alternes$-internes."), std::string::npos);
  OuvrirQuestion(358, 3);
  Taper(1, "FBA");
  Entree();
  EXPECT_NE(TexteSolution().find("Les angles $3EAD$1 et $3FBA$1 sont correspondants."), std::string::npos);
}

}  // namespace
