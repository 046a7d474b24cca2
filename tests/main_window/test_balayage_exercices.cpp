// Chaque exercice de l'arbre s'ouvre, reçoit une réponse vide et laisse à
// l'élève un chemin pour continuer ; la page de chacun est capturée.
#include <gtest/gtest.h>

#include <string>

#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"

namespace {

class Balayage : public ExerciceDeTest {};

TEST_F(Balayage, ChaqueExerciceSOuvreEtSupporteUneReponseVide) {
  OuvrirClasseur(f->PageExercice);
  const std::vector<int> exercices = ExercicesDeLArbre();
  ASSERT_FALSE(exercices.empty());
  for (int n : exercices) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    Ouvrir(n);
    ASSERT_EQ(c.exercice, n);
    EnregistrerCapture(CapturerControle(*f->PageExercice), "exercice_" + std::to_string(n));
    for (int k = 1; k <= c.nbReponses; ++k) Taper(k, "");
    Entree();
    if (!Terminee()) {
      // Rien jugé, ou une réponse qui attend « Modifier » : l'élève peut repartir.
      EXPECT_TRUE(f->BoutonValider->Visible() || f->BoutonReessayer->Visible() ||
                  c.modeReponse == modeReponseCocher || c.modeReponse == modeReponsePermuter);
      Modifier();
      continue;
    }
    // Terminée : la solution est écrite et un bouton mène plus loin.
    EXPECT_NE(f->BoutonSuite->Visible(), f->BoutonSommaire->Visible());
    AttendreDelai();
  }
}

}  // namespace
