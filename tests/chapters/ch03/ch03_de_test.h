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

// Le carré magique de 162 : carre[case - 1] est le numéro i du point "M" + i
// posé sur la case (1 à 9, ligne par ligne depuis le haut à gauche) ; le
// point i porte le (i)-ième des nombres. Chaque point repasse d'abord par sa
// place de départ, pour qu'aucun ne soit saisi sous un autre.
constexpr int carreMagiqueExo162[9] = {2, 7, 6, 9, 5, 1, 4, 3, 8};
template <class Deplacer>
void PoserCarreExo162(Deplacer deplacer, const int (&carre)[9]) {
  for (int i = 1; i <= 9; ++i) deplacer("M" + std::to_string(i), i - 5, -2);
  for (int k = 0; k < 9; ++k) deplacer("M" + std::to_string(carre[k]), k % 3 - 4, 4 - k / 3);
}
