// Ce que l'écran montre de la bande des onglets et de la barre du score après
// chaque geste de l'élève est ce qu'une fiche neuve, mise dans le même état,
// montre à sa première peinture : la bande gardée en image se redessine
// quand il le faut, et chaque changement demande sa peinture. On lit l'écran
// lui-même (CapturerEcran), où une peinture oubliée ou une image périmée se
// voit, et non une capture qui repeint tout.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fiche_de_test.h"
#include "parcours_de_test.h"
#include "platform/simulation.h"

namespace {

// Les pixels qui diffèrent entre deux images, dans les « lignes » premières.
int Ecarts(const Timage& a, const Timage& b, int lignes) {
  if (a.Largeur() != b.Largeur() || a.Hauteur() < lignes || b.Hauteur() < lignes) return -1;
  int n = 0;
  for (int y = 0; y < lignes; ++y)
    for (int x = 0; x < a.Largeur(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

class RepeindreFenetre : public FicheDeTest {
 protected:
  // Ce que l'écran montre de la bande des onglets.
  Timage Bande() {
    Tapplication::TraiterMessages();
    return CapturerEcran(*f->PageControle);
  }
  int HauteurBande() const { return f->PageControle->RectangleClient().haut; }
  void Survoler() {
    for (int i = 0; i < 5; ++i) {
      const Trect r = f->PageControle->RectangleOnglet(i);
      SimulerPointeurSur(*f->PageControle, (r.gauche + r.droite) / 2, (r.haut + r.bas) / 2);
      Tapplication::TraiterMessages();
    }
    SimulerPointeurSur(*f->PageControle, 400, 300);
  }
};

// Un geste fait sur une fiche qui en a vu d'autres, et l'état où il la
// laisse, donné à une fiche neuve avant sa première peinture.
struct Tetape {
  const char* geste;
  std::function<void(TfenetrePrincipale&)> faire;
  std::function<void(TfenetrePrincipale&)> etat;
};

TEST_F(RepeindreFenetre, LaBandeDesOngletsApresChaqueGesteEstCelleDUneFicheNeuve) {
  auto feuille = [](TfeuilleOnglet* TfenetrePrincipale::*membre) {
    return [membre](TfenetrePrincipale& g) { g.PageControle->DefinirFeuilleActive(g.*membre); };
  };
  auto legende = [](TfenetrePrincipale& g) { g.PageCours->DefinirTexte("Leçon"); };
  auto grande = [](TfenetrePrincipale& g) { SimulerRedimensionnement(*g.fiche, 1000, 700); };
  const std::vector<Tetape> etapes = {
      {"onglet Exercices cliqué", [](TfenetrePrincipale& g) { CliquerOnglet(g, g.PageExercice); },
       feuille(&TfenetrePrincipale::PageExercice)},
      {"onglets survolés", [this](TfenetrePrincipale&) { Survoler(); }, feuille(&TfenetrePrincipale::PageExercice)},
      {"légende d'une feuille changée", legende,
       [&](TfenetrePrincipale& g) {
         feuille(&TfenetrePrincipale::PageExercice)(g);
         legende(g);
       }},
      {"onglet Index cliqué", [](TfenetrePrincipale& g) { CliquerOnglet(g, g.PageVocabulaire); },
       [&](TfenetrePrincipale& g) {
         feuille(&TfenetrePrincipale::PageVocabulaire)(g);
         legende(g);
       }},
      {"fiche agrandie", grande,
       [&](TfenetrePrincipale& g) {
         feuille(&TfenetrePrincipale::PageVocabulaire)(g);
         legende(g);
         grande(g);
       }},
      {"classeur rétréci", [](TfenetrePrincipale& g) { g.PageControle->DefinirLargeur(700); },
       [&](TfenetrePrincipale& g) {
         feuille(&TfenetrePrincipale::PageVocabulaire)(g);
         legende(g);
         grande(g);
         g.PageControle->DefinirLargeur(700);
       }},
      {"onglet Sommaire cliqué", [](TfenetrePrincipale& g) { CliquerOnglet(g, g.PageMenu); },
       [&](TfenetrePrincipale& g) {
         legende(g);
         grande(g);
         g.PageControle->DefinirLargeur(700);
       }},
  };
  std::vector<Timage> neuves;
  for (const Tetape& e : etapes) {
    RefaireFiche();
    OuvrirClasseur();
    e.etat(*f);
    neuves.push_back(Bande());
  }
  RefaireFiche();
  OuvrirClasseur();
  Bande();
  for (size_t k = 0; k < etapes.size(); ++k) {
    etapes[k].faire(*f);
    EXPECT_EQ(Ecarts(Bande(), neuves[k], HauteurBande()), 0) << etapes[k].geste;
  }
}

TEST_F(RepeindreFenetre, LaBarreDuScoreMontreChaqueTexteCommeUneFicheNeuve) {
  // Le score que pose l'ouverture d'un exercice, puis une autre ligne.
  OuvrirClasseur();
  ASSERT_TRUE(CliquerLigne(*f, *f->ArbreChoixExercice, 3));
  Tapplication::TraiterMessages();
  const std::string textes[] = {f->ZoneScoreExercice->Texte(), "                        Score : 4 / 6"};
  std::vector<Timage> vues = {CapturerEcran(*f->ZoneScoreExercice)};
  f->ZoneScoreExercice->DefinirTexte(textes[1]);
  Tapplication::TraiterMessages();
  vues.push_back(CapturerEcran(*f->ZoneScoreExercice));
  for (size_t k = 0; k < std::size(textes); ++k) {
    RefaireFiche();
    f->ZoneScoreExercice->DefinirTexte(textes[k]);
    OuvrirClasseur(f->PageExercice);
    EXPECT_EQ(vues[k].PixelsDifferents(CapturerEcran(*f->ZoneScoreExercice)), 0) << textes[k];
  }
}

}  // namespace
