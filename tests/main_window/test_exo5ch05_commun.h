// Le banc des essais du chapitre 5 : répondre à une question, jouer une série.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

class ExerciceCh05 : public ExerciceDeTest {
 protected:
  using Treponses = std::vector<std::string>;

  static bool Contient(const std::string& texte, const std::string& motif) {
    return texte.find(motif) != std::string::npos;
  }
  // Tape les réponses dans les champs 1, 2, 3 puis valide.
  void Repondre(const Treponses& reponses) {
    for (std::size_t k = 0; k < reponses.size(); ++k) Taper(int(k + 1), reponses[k]);
    Valider();
  }
  // Joue toute la série de l'exercice n, chaque question juste du premier coup :
  // les points pleins, une solution écrite, et le score plein à la fin.
  void JouerSerieJuste(int n, const std::vector<Treponses>& questions) {
    Ouvrir(n);
    int bareme = 0;
    for (std::size_t q = 1; q <= questions.size(); ++q) {
      SCOPED_TRACE("exercice " + std::to_string(n) + ", question " + std::to_string(q));
      ASSERT_EQ(c.question, int(q));
      ASSERT_EQ(c.nbQuestions, int(questions.size()));
      Repondre(questions[q - 1]);
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), c.baremeQuestion);
      EXPECT_NE(TexteSolution(), "");
      bareme += c.baremeQuestion;
      if (q < questions.size()) QuestionSuivante();
    }
    EXPECT_TRUE(f->BoutonSommaire->Visible());
    EXPECT_TRUE(Contient(LigneScore(), "Score: " + std::to_string(bareme) + " / " + std::to_string(bareme)));
  }
};
