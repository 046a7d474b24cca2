// Images intégrées : tailles, fonds qui se fondent dans leur zone, parties
// laissées libres, animation de l'accueil, captures à regarder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "captures.h"
#include "platform/application.h"
#include "platform/canevas.h"
#include "platform/controles.h"
#include "platform/images_integrees.h"
#include "platform/simulation.h"

namespace {

constexpr TCouleur fondAccueil{0xFF00CC};
constexpr TCouleur fondEnonce{0xE0F7FF};
constexpr TCouleur fondSolution{0xFDFEE0};

struct Tattendue {
  const char* nom;
  int largeur;
  int hauteur;
  TCouleur fond;  // couleur du bord : celle de la zone ou de la face du bouton
};

const std::vector<Tattendue> attendues = {
    {"fond_accueil", 734, 367, fondAccueil},   {"garcon1", 249, 157, fondAccueil},
    {"garcon2", 257, 172, fondAccueil},        {"a_propos", 113, 32, fondAccueil},
    {"contenu", 113, 32, fondAccueil},         {"quitter", 88, 32, fondAccueil},
    {"entrer", 132, 63, fondAccueil},          {"acceptee", 90, 50, fondSolution},
    {"exacte", 90, 50, fondSolution},          {"solution", 90, 50, fondSolution},
    {"depasse", 90, 50, fondSolution},         {"incorrecte", 90, 50, fondSolution},
    {"cm_incorrect", 90, 50, fondSolution},    {"fausse", 90, 50, fondSolution},
    {"calculatrice", 45, 60, fondEnonce},      {"face_quitter", 75, 27, clFondBouton},
    {"face_avant", 75, 27, clFondBouton},      {"face_apres", 75, 27, clFondBouton},
    {"face_bilan", 75, 27, clFondBouton},      {"face_pour_sexercer", 90, 50, clFondBouton},
    {"face_retour_cours", 51, 50, clFondBouton}, {"face_revoir_cours", 90, 50, clFondBouton},
    {"face_valider", 87, 39, clFondBouton},    {"face_suite", 87, 39, clFondBouton},
    {"face_modifier", 87, 39, clFondBouton},   {"face_sommaire", 87, 41, clFondBouton},
    {"face_solution", 87, 39, clFondBouton},   {"face_aide", 87, 39, clFondBouton},
    {"face_retour", 87, 39, clFondBouton},     {"face_etape_suite", 87, 39, clFondBouton},
};

bool EstFace(const Tattendue& a) { return std::string(a.nom).rfind("face_", 0) == 0; }

// Pixels d'un rectangle (bords droit et bas exclus) qui n'ont pas la couleur donnée.
int PixelsAutres(const Timage& img, int x1, int y1, int x2, int y2, TCouleur c) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (img.Pixel(x, y) != c) ++n;
  return n;
}

TEST(ImagesIntegrees, ChaqueImageExisteASaTailleEtPorteUnDessin) {
  for (const Tattendue& a : attendues) {
    SCOPED_TRACE(a.nom);
    const Timage img = ImageIntegree(a.nom);
    ASSERT_FALSE(img.Vide());
    EXPECT_EQ(img.Largeur(), a.largeur);
    EXPECT_EQ(img.Hauteur(), a.hauteur);
    // Un dessin, pas un aplat : au moins un dixième des pixels diffère du fond.
    EXPECT_GT(PixelsAutres(img, 0, 0, a.largeur, a.hauteur, a.fond), a.largeur * a.hauteur / 10);
  }
}

TEST(ImagesIntegrees, NomInconnuDonneUneImageVide) {
  for (const char* nom : {"", "inconnu", "Exacte", "exacte ", "face_", "garcon3", "fond_accueil\xE9"})
    EXPECT_TRUE(ImageIntegree(nom).Vide()) << nom;
}

// Le pourtour d'une image a la couleur de ce qui l'entoure : zone d'accueil,
// zone de solution ou d'énoncé, marge de 2 pixels d'une face de bouton.
TEST(ImagesIntegrees, LePourtourSeFondDansLaZoneOuLaFace) {
  for (const Tattendue& a : attendues) {
    SCOPED_TRACE(a.nom);
    const Timage img = ImageIntegree(a.nom);
    const int m = EstFace(a) ? 2 : 1, l = a.largeur, h = a.hauteur;
    EXPECT_EQ(PixelsAutres(img, 0, 0, l, m, a.fond), 0);
    EXPECT_EQ(PixelsAutres(img, 0, h - m, l, h, a.fond), 0);
    EXPECT_EQ(PixelsAutres(img, 0, 0, m, h, a.fond), 0);
    EXPECT_EQ(PixelsAutres(img, l - m, 0, l, h, a.fond), 0);
  }
}

TEST(ImagesIntegrees, LeBasDuMilieuDuTitreResteLibrePourLEleve) {
  const Timage titre = ImageIntegree("fond_accueil");
  EXPECT_EQ(PixelsAutres(titre, 260, 200, 560, 367, fondAccueil), 0);
  // Le titre, lui, occupe le haut.
  EXPECT_GT(PixelsAutres(titre, 0, 20, 734, 110, fondAccueil), 734 * 90 / 5);
}

// Les deux images de l'élève se remplacent l'une l'autre, la seconde posée en
// (320, 234) et la première en (326, 240) : à l'écran elles coïncident, sauf
// le petit changement (main levée, sourire).
TEST(ImagesIntegrees, LesDeuxImagesDeLEleveCoincidentSaufUnDetail) {
  const Timage g1 = ImageIntegree("garcon1"), g2 = ImageIntegree("garcon2");
  int differents = 0;
  for (int y = 0; y < g1.Hauteur(); ++y)
    for (int x = 0; x < g1.Largeur(); ++x)
      if (g1.Pixel(x, y) != g2.Pixel(x + 6, y + 6)) ++differents;
  const int total = g1.Largeur() * g1.Hauteur();
  EXPECT_GT(differents, 100);
  EXPECT_LT(differents, total / 10);
  // Ce que la seconde a de plus que la première (bandes de gauche, du haut, du bas) est du fond.
  EXPECT_EQ(PixelsAutres(g2, 0, 0, 6, g2.Hauteur(), fondAccueil), 0);
  EXPECT_EQ(PixelsAutres(g2, 0, 0, g2.Largeur(), 6, fondAccueil), 0);
  EXPECT_EQ(PixelsAutres(g2, 0, 163, g2.Largeur(), g2.Hauteur(), fondAccueil), 0);
}

// Un bouton de l'accueil ne se clique que dans sa zone sensible (bornes
// strictes) : ce qui a l'air d'un bouton doit y tenir tout entier.
TEST(ImagesIntegrees, LesBoutonsDeLAccueilTiennentDansLeursZonesSensibles) {
  struct Tzone {
    const char* nom;
    int x, y;          // position de l'image dans la zone d'accueil
    int x1, y1, x2, y2;  // zone sensible : x1 < x < x2, y1 < y < y2
  };
  const Tzone zones[] = {{"a_propos", 28, 517, 28, 517, 111, 547},
                         {"contenu", 28, 477, 28, 477, 111, 507},
                         {"quitter", 680, 517, 680, 517, 759, 551},
                         {"entrer", 341, 458, 341, 458, 470, 523}};
  for (const Tzone& z : zones) {
    SCOPED_TRACE(z.nom);
    const Timage img = ImageIntegree(z.nom);
    int dehors = 0, dedans = 0;
    for (int y = 0; y < img.Hauteur(); ++y)
      for (int x = 0; x < img.Largeur(); ++x) {
        const int zx = z.x + x, zy = z.y + y;
        const bool sensible = zx > z.x1 && zx < z.x2 && zy > z.y1 && zy < z.y2;
        if (img.Pixel(x, y) != fondAccueil) ++(sensible ? dedans : dehors);
      }
    EXPECT_EQ(dehors, 0);
    EXPECT_GT(dedans, 0);
  }
}

TEST(ImagesIntegrees, UneImageModifieeNeChangePasLesAppelsSuivants) {
  Timage a = ImageIntegree("exacte");
  const TCouleur avant = a.Pixel(45, 25);
  a.DefinirPixel(45, 25, TCouleur(avant.Valeur() ^ 0xFFFFFF));
  auto canevas = CreerCanevasImage(a);
  canevas->DefinirPinceau(clNoir, bsPlein);
  canevas->RemplirRect(0, 0, 20, 20);
  canevas->Terminer();
  const Timage b = ImageIntegree("exacte");
  EXPECT_EQ(b.Pixel(45, 25), avant);
  EXPECT_EQ(b.Pixel(0, 0), fondSolution);
}

// Sur un vrai bouton, la face se pose dans le relief sans le couvrir ; le
// bouton inactif en montre une copie grisée.
TEST(ImagesIntegrees, UneFaceSePoseDansLeReliefDuBouton) {
  Tfenetre f("f");
  f.DefinirLimites(0, 0, 200, 100);
  auto* b = new TboutonBitmap(&f, "BoutonValider");
  b->DefinirLimites(10, 10, 87, 39);
  const Timage face = ImageIntegree("face_valider");
  b->DefinirFace(face);
  auto* saisie = new Tsaisie(&f, "Edit1");  // garde le focus : pas de cadre pointillé sur le bouton
  saisie->DefinirLimites(10, 60, 80, 25);
  f.Afficher();
  saisie->DonnerFocus();
  Tapplication::TraiterMessages();
  const Timage vu = CapturerControle(*b);
  ASSERT_EQ(vu.Largeur(), 87);
  EXPECT_EQ(vu.Pixel(0, 0), clBlanc);                     // relief clair en haut à gauche
  EXPECT_EQ(vu.Pixel(86, 38), CouleurRVB(100, 100, 100));  // relief sombre en bas à droite
  EXPECT_EQ(vu.Pixel(1, 1), clFondBouton);
  int differents = 0;
  for (int y = 1; y < 38; ++y)
    for (int x = 1; x < 86; ++x)
      if (vu.Pixel(x, y) != face.Pixel(x, y)) ++differents;
  EXPECT_EQ(differents, 0);
  EnregistrerCapture(vu, "image_bouton_face_valider");
  b->DefinirActif(false);
  Tapplication::TraiterMessages();
  const Timage grise = CapturerControle(*b);
  EnregistrerCapture(grise, "image_bouton_face_valider_inactif");
  // La coche verte devient grise : plus aucun pixel nettement coloré.
  int colores = 0;
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 87; ++x) {
      const TCouleur c = grise.Pixel(x, y);
      if (std::abs(RougeDe(c) - VertDe(c)) > 12 || std::abs(VertDe(c) - BleuDe(c)) > 12) ++colores;
    }
  EXPECT_EQ(colores, 0);
}

// Captures pour un œil humain : chaque image, et l'écran d'accueil monté
// comme il s'affiche (790 x 570), avec l'une puis l'autre image de l'élève.
TEST(ImagesIntegrees, CapturesEnPng) {
  const char* dossier = std::getenv("POSTE5_CAPTURES");
  if (!dossier || !*dossier) GTEST_SKIP() << "POSTE5_CAPTURES n'est pas défini";
  for (const Tattendue& a : attendues) {
    EnregistrerCapture(ImageIntegree(a.nom), std::string("image_") + a.nom);
    EXPECT_TRUE(std::filesystem::exists(std::string(dossier) + "/image_" + a.nom + ".png")) << a.nom;
  }
  for (int animation = 1; animation <= 2; ++animation) {
    Timage accueil = Timage::Creer(790, 570, fondAccueil);
    auto c = CreerCanevasImage(accueil);
    c->DessinerImage(33, 18, ImageIntegree("fond_accueil"));
    if (animation == 1)
      c->DessinerImage(326, 240, ImageIntegree("garcon1"));
    else
      c->DessinerImage(320, 234, ImageIntegree("garcon2"));
    c->DessinerImage(28, 517, ImageIntegree("a_propos"));
    c->DessinerImage(28, 477, ImageIntegree("contenu"));
    c->DessinerImage(680, 517, ImageIntegree("quitter"));
    c->DessinerImage(341, 458, ImageIntegree("entrer"));
    c->Terminer();
    EnregistrerCapture(accueil, "image_accueil_" + std::to_string(animation));
  }
  // Verdicts sur le fond de la zone de solution, faces sur un bouton.
  Timage planche = Timage::Creer(420, 330, fondSolution);
  auto c = CreerCanevasImage(planche);
  int x = 8, y = 8;
  for (const Tattendue& a : attendues) {
    if (a.fond == fondAccueil) continue;
    const Timage img = ImageIntegree(a.nom);
    if (x + img.Largeur() > 412) x = 8, y += 56;
    c->DessinerImage(x, y, img);
    x += img.Largeur() + 10;
  }
  c->Terminer();
  EnregistrerCapture(planche, "image_planche");
  // La même, agrandie trois fois, pour juger des détails.
  Timage grande = Timage::Creer(3 * planche.Largeur(), 3 * planche.Hauteur(), fondSolution);
  auto cg = CreerCanevasImage(grande);
  cg->EtirerImage({0, 0, grande.Largeur(), grande.Hauteur()}, planche);
  cg->Terminer();
  EnregistrerCapture(grande, "image_planche_x3");
  // Les deux images de l'élève côte à côte, agrandies deux fois.
  Timage eleve = Timage::Creer(2 * (257 + 257 + 10), 2 * 172, fondAccueil);
  auto ce = CreerCanevasImage(eleve);
  ce->EtirerImage({12, 12, 12 + 2 * 249, 12 + 2 * 157}, ImageIntegree("garcon1"));
  ce->EtirerImage({2 * 267, 0, 2 * 267 + 2 * 257, 2 * 172}, ImageIntegree("garcon2"));
  ce->Terminer();
  EnregistrerCapture(eleve, "image_eleve_x2");
}

}  // namespace
