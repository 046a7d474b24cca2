// Les routines qui bâtissent une question, sur la vraie fiche : les places
// qu'elles donnent aux champs et aux figures tombent dans la page des exercices.
#include <gtest/gtest.h>

#include "exercise_engine/construction_question.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"

namespace {

class QuestionSurLaFiche : public FicheDeTest {};

TEST_F(QuestionSurLaFiche, FiguresEtChampsDansLaPage) {
  OuvrirClasseur(f->PageExercice);
  TdonneesCommunes& c = *donneesCommunes;
  // Un carré de la hauteur de l'énoncé moins 10, à 5 pixels de ses bords haut et droit.
  const TboiteDessin* texte = f->zoneTexteEnonce;
  PlacerFigureEnonce(c);
  EXPECT_EQ(f->zoneFigureEnonce->Largeur(), 261);
  EXPECT_EQ(f->zoneFigureEnonce->Hauteur(), 261);
  EXPECT_EQ(f->zoneFigureEnonce->Haut(), texte->Haut() + 5);
  EXPECT_EQ(f->zoneFigureEnonce->Gauche() + 261 + 5, texte->Gauche() + texte->Largeur());
  EXPECT_TRUE(f->zoneFigureEnonce->Visible());
  EXPECT_EQ(c.zoneFigureEnonce->largeur, 261);

  PlacerFigureSolution(c, 200);
  EXPECT_EQ(f->ZoneFigureSolution->Haut(), 5);
  EXPECT_EQ(f->ZoneFigureSolution->Gauche() + 200 + 5,
            f->ZoneTexteSolution->Gauche() + f->ZoneTexteSolution->Largeur());

  DefinirNombreReponses(c, 3);
  EXPECT_EQ(f->Edit1->Haut(), 207);
  EXPECT_EQ(f->Edit3->Haut(), 263);
  EXPECT_TRUE(f->Edit3->Visible());
  // Le dernier champ reste au-dessus du bas de l'énoncé.
  EXPECT_LE(f->Edit3->Haut() + f->Edit3->Hauteur(), f->zoneTexteEnonce->Haut() + f->zoneTexteEnonce->Hauteur());
}

}  // namespace
