// Le banc des exercices du chapitre 3 : le banc des exercices, plus les
// lectures et les gestes que leurs essais répètent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "platform/simulation.h"

class ExerciceCh03 : public ExerciceDeTest {
 protected:
  bool EnonceContient(const std::string& t) const { return TexteEnonce().find(t) != std::string::npos; }
  bool SolutionContient(const std::string& t) const { return TexteSolution().find(t) != std::string::npos; }
  // Le nombre de lignes de la solution (les objets texte de sa zone).
  int LignesSolution() const {
    int n = 0;
    for (char ch : TexteSolution()) n += ch == '\n';
    return n;
  }
  Tzone* Figure() const { return c.zoneFigureEnonce; }
  const Tobjet* Nomme(const std::string& nom) const { return Objet(Figure(), IndiceObjet(Figure(), nom)); }
  void Capturer(const std::string& nom) { EnregistrerCapture(CapturerControle(*f->PageExercice), nom); }

  // Toute la série, une réponse juste tapée par question : tous les points,
  // puis « Sommaire ».
  void JouerSerie(int n, const std::vector<std::string>& reponses, int bareme = 1) {
    Ouvrir(n);
    ASSERT_EQ(c.nbQuestions, int(reponses.size()));
    for (std::size_t q = 0; q < reponses.size(); ++q) {
      SCOPED_TRACE("question " + std::to_string(q + 1));
      if (q > 0) QuestionSuivante();
      ASSERT_EQ(c.question, int(q + 1));
      Taper(1, reponses[q]);
      Entree();
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), bareme);
    }
    EXPECT_TRUE(f->BoutonSommaire->Visible());
  }
};
