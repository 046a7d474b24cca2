// Un texte écrit de nouveau par le canevas à mémoire (sa mise en page alors
// gardée) montre les pixels de sa première écriture, ceux que Qt dessine
// chaque fois : la page d'un exercice ne change pas selon le nombre de fois
// qu'elle a été peinte (le compte à rebours, 96 pixels de haut, en dépend).
#include <gtest/gtest.h>

#include <string>

#include "platform/canevas.h"

namespace {

struct Tcas {
  const char* nom;
  int hauteur;
  unsigned style;
};

TEST(CanevasTextesReecrits, ChaqueEcritureDessineCommeQt) {
  const Tcas cas[] = {
      {"Times New Roman", 15, 0},  {"Times New Roman", 15, fsItalique}, {"MS Sans Serif", 11, fsGras},
      {"Arial", 30, 0},            {"Courier New", 64, fsGras},         {"Courier New", 65, fsGras},
      {"Courier New", 96, fsGras}, {"Times New Roman", 120, 0},
  };
  for (const Tcas& c : cas) {
    const int pas = c.hauteur * 2;
    Timage memoire = Timage::Creer(40 + 4 * c.hauteur, 3 * pas, clBlanc);
    Timage reference = Timage::Creer(40 + 4 * c.hauteur, 3 * pas, clBlanc);
    auto cm = CreerCanevasImage(memoire);
    auto cr = CreerCanevasImageReference(reference);
    for (Tcanevas* t : {cm.get(), cr.get()}) {
      t->police.nom = c.nom;
      t->police.hauteur = c.hauteur;
      t->police.style = c.style;
      t->police.couleur = TCouleur(0xFF0000);
      t->pinceau.couleur = TCouleur(0x80FFFF);
      // La première écriture, la deuxième (la mise en page se garde), la troisième.
      for (int k = 0; k < 3; ++k) t->EcrireTexte(10, 5 + k * pas, "20 Ab");
      t->Terminer();
    }
    EXPECT_EQ(memoire.PixelsDifferents(reference), 0) << c.nom << " " << c.hauteur << " px, style " << c.style;
  }
}

}  // namespace
