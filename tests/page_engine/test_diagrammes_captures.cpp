// Planche des six genres de diagrammes, peints par le peintre de zone sur leur
// boîte de dessin et rangés dans les captures pour qu'une personne les regarde ;
// quelques pixels qui doivent y être.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "captures.h"
#include "page_engine/diagrammes.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/peinture.h"
#include "zone_de_test.h"

namespace {

// La taille de la zone des pages animées qui montrent le tableau et son cercle.
constexpr int largeur = 750, hauteur = 430;

struct Tplanche {
  int type, n;
  const char* valeurs;
  const char* etiquettes;
  bool verrouille;
};

const Tplanche planches[] = {
    {diagrammeBarres, 4, "2\\19\\5\\1", "11 ans\\12 ans\\13 ans\\14 ans\\Nombre de réponses", false},
    {diagrammeCirculaire, 4, "120\\60\\135\\45", "Savat\\Godas\\Crocno\\Pienu", false},
    {diagrammeSemiCirculaire, 4, "60\\30\\72\\18", "Valse\\Tango\\Java\\Polka", true},
    {diagrammeTableauSemiCirculaire, 6, "5\\7\\8\\10\\11\\4",
     "Catégorie 1\\Catégorie 2\\Catégorie 3\\Catégorie 4\\Catégorie 5\\Catégorie 6", false},
    {diagrammeTableauCirculaire, 6, "5\\7\\8\\10\\11\\4",
     "Catégorie 1\\Catégorie 2\\Catégorie 3\\Catégorie 4\\Catégorie 5\\Catégorie 6", true},
    {diagrammeHistogramme, 6, "10\\12\\20\\19\\8\\6", "Effectif\\Temps de transport en minutes\\0\\5", false},
};

TEST(DiagrammesCaptures, LesSixGenres) {
  Timage image = Timage::Creer(3 * largeur, 2 * hauteur, clArgent);
  auto planche = CreerCanevasImage(image);
  Timage images[6];
  TobjetDiagramme diagrammes[6];
  for (int k = 0; k < 6; ++k) {
    const Tplanche& p = planches[k];
    TzoneDeTest z(largeur, hauteur);
    z.boite->DefinirCouleur(clBlanc);
    z.boite->SurPeinture = [&] { DessinerZone(z.zone); };
    AjouterDiagramme(z.zone, p.n, p.valeurs, p.etiquettes, p.type, p.verrouille);
    z.boite->PeindreMaintenant();
    images[k] = z.boite->Tampon().Copie();
    planche->DessinerImage((k % 3) * largeur, (k / 3) * hauteur, images[k]);

    // Chaque planche : une poignée bleue quand le diagramme n'est pas verrouillé, aucune sinon.
    const TobjetDiagramme& d = diagrammes[k] = *ObjetDiagramme(z.zone)->diagramme;
    const TCouleur poignee = images[k].Pixel(ArrondiEntier(d.xPoignees[1]), ArrondiEntier(d.yPoignees[1]));
    EXPECT_EQ(poignee == clBleu, !p.verrouille) << p.type;
  }
  planche->Terminer();
  EnregistrerCapture(image, "diagrammes");
  // La planche porte les six peintures : l'axe des barres, une barre de l'histogramme.
  const int axe = ArrondiEntier(diagrammes[0].xOrigine);
  EXPECT_EQ(image.Pixel(axe, 200), clNoir);
  EXPECT_EQ(image.Pixel(2 * largeur + ArrondiEntier(diagrammes[5].xPoignees[3]), hauteur + 200), clFuchsia);

  // Barres : le milieu de la barre de 19 dans la couleur de sa catégorie, l'axe noir.
  EXPECT_EQ(images[0].Pixel(ArrondiEntier(diagrammes[0].xPoignees[2]), 200), TCouleur(0xE0FFE0));
  EXPECT_EQ(images[0].Pixel(axe, 200), clNoir);
  // Circulaire : le secteur de 120 degrés à 60 degrés, le quatrième à 340.
  // Un pixel à la distance r du centre, dans la direction donnée.
  auto pixel = [&](int k, double angle, double r) {
    const TobjetDiagramme& d = diagrammes[k];
    const bool cercle = k == 3 || k == 4;
    const double cx = cercle ? d.xCentreCercle : d.xOrigine, cy = cercle ? d.yCentreCercle : d.yOrigine;
    return images[k].Pixel(ArrondiEntier(cx + r * CosDegres(angle)), ArrondiEntier(cy - r * SinDegres(angle)));
  };
  EXPECT_EQ(pixel(1, 60, 60), TCouleur(0x80FFFF));
  EXPECT_EQ(pixel(1, 340, 60), TCouleur(0xE0E0E0));
  // Demi-cercle : rien sous le diamètre.
  EXPECT_EQ(pixel(2, 30, 60), TCouleur(0x80FFFF));
  EXPECT_EQ(pixel(2, 270, 30), clBlanc);
  // Tableau et cercle : 5 sur 45, 40 degrés du cercle, 20 du demi-cercle ; puis la catégorie 2.
  EXPECT_EQ(pixel(4, 24, 40), TCouleur(0x80FFFF));
  EXPECT_EQ(pixel(4, 84, 40), TCouleur(0xE0FFE0));
  EXPECT_EQ(pixel(3, 10, 40), TCouleur(0x80FFFF));
  EXPECT_EQ(pixel(3, 30, 40), TCouleur(0xE0FFE0));
  // Histogramme : les barres se touchent ; la troisième (20) dans sa couleur.
  const TobjetDiagramme& h = diagrammes[5];
  EXPECT_EQ(images[5].Pixel(ArrondiEntier(h.xPoignees[3]), 200), clFuchsia);
  EXPECT_EQ(images[5].Pixel(ArrondiEntier(h.xPoignees[3] - h.demiLargeur) + 1, 200), clFuchsia);
  EXPECT_EQ(images[5].Pixel(ArrondiEntier(h.xPoignees[3] - h.demiLargeur) - 2, 200),
            TCouleur(0xE0FFE0));  // sans blanc entre elles
}

}  // namespace
