// Les images des pages de cours, fichiers JPEG écrits par les essais dans un
// dossier du programme à eux : image montrée à sa place, boîte de dessin
// allongée pour la tenir, fichiers abîmés ou démesurés refusés sans dommage.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "captures.h"
#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "exercise_engine/navigation.h"
#include "platform/application.h"
#include "platform/simulation.h"
#include "page_engine/zone.h"

namespace {

namespace fs = std::filesystem;

// Une image JPEG d'une seule couleur (0xBBGGRR), en octets.
std::string JpegUni(int largeur, int hauteur, TCouleur couleur) {
  jpeg_compress_struct info;
  jpeg_error_mgr erreur;
  info.err = jpeg_std_error(&erreur);
  jpeg_create_compress(&info);
  unsigned char* tampon = nullptr;
  unsigned long taille = 0;
  jpeg_mem_dest(&info, &tampon, &taille);
  info.image_width = JDIMENSION(largeur);
  info.image_height = JDIMENSION(hauteur);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> ligne(size_t(largeur) * 3);
  for (int x = 0; x < largeur; ++x) {
    ligne[size_t(3 * x)] = JSAMPLE(RougeDe(couleur));
    ligne[size_t(3 * x + 1)] = JSAMPLE(VertDe(couleur));
    ligne[size_t(3 * x + 2)] = JSAMPLE(BleuDe(couleur));
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rangee = ligne.data();
    jpeg_write_scanlines(&info, &rangee, 1);
  }
  jpeg_finish_compress(&info);
  std::string octets(reinterpret_cast<const char*>(tampon), taille);
  jpeg_destroy_compress(&info);
  std::free(tampon);
  return octets;
}

// Position du marqueur donné (0xFF puis code) ; npos s'il n'y est pas.
size_t Marqueur(const std::string& jpeg, unsigned char code) {
  for (size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == code) return i;
  return std::string::npos;
}

// Le même fichier, dont l'en-tête de trame annonce une autre taille.
std::string TailleAnnoncee(std::string jpeg, int largeur, int hauteur) {
  const size_t sof = Marqueur(jpeg, 0xC0);
  if (sof == std::string::npos) return jpeg;
  jpeg[sof + 5] = char(hauteur >> 8);
  jpeg[sof + 6] = char(hauteur & 0xFF);
  jpeg[sof + 7] = char(largeur >> 8);
  jpeg[sof + 8] = char(largeur & 0xFF);
  return jpeg;
}

bool Proche(TCouleur a, TCouleur b) {
  return std::abs(RougeDe(a) - RougeDe(b)) <= 8 && std::abs(VertDe(a) - VertDe(b)) <= 8 &&
         std::abs(BleuDe(a) - BleuDe(b)) <= 8;
}

constexpr TCouleur couleurPage{0x3060C0};

class ImagesPagesCours : public FicheDeTest {
 protected:
  fs::path dossier = fs::temp_directory_path() / ("pages_cours_" + std::to_string(getpid()));

  void AvantAffichage() override {
    fs::create_directories(dossier);
    services.cheminProgramme = (dossier / "poste5").string();
    services.dossierProgramme = dossier;
  }
  void SetUp() override {
    FicheDeTest::SetUp();
    OuvrirClasseur(f->PageMenu);
  }
  void TearDown() override { fs::remove_all(dossier); }

  void Ecrire(const std::string& nom, const std::string& octets) {
    std::ofstream(dossier / nom, std::ios::binary) << octets;
  }
  TdonneesCommunes& c() { return *donneesCommunes; }
  Tzone* Zone() { return c().zoneTexteCours; }
  const Tobjet* Image() {
    for (int i = 1; i <= Zone()->nbObjets; ++i)
      if (Objet(Zone(), i)->genre == genreImage) return Objet(Zone(), i);
    return nullptr;
  }
  // La page 1002 ouverte sur ce fichier : montre-t-elle son image ?
  bool ImageMontree(const std::string& octets) {
    Ecrire("P0601S1.jpg", octets);
    OuvrirPageCours(1002);
    return Image() && Image()->visible;
  }
  // La page a pris le chemin du fichier manquant : titre et message, hauteur
  // visible, « Pour s'exercer » toujours là.
  void ExpectRefusee() {
    ASSERT_NE(Image(), nullptr);
    EXPECT_FALSE(Image()->visible);
    ASSERT_EQ(Zone()->nbObjets, 3);
    EXPECT_EQ(Objet(Zone(), 3)->texte, "La page de cours P0601S1.jpg est manquante.");
    EXPECT_EQ(f->ZoneTexteCours->Hauteur(), c().hauteurCours);
    EXPECT_TRUE(f->BoutonPourSexercer->Visible());
  }
};

// L'image est peinte à sa place ; plus haute que la partie visible, elle
// allonge la boîte de dessin, que la boîte de défilement fait défiler.
TEST_F(ImagesPagesCours, ImageMontreeASaPlaceEtBoiteAllongee) {
  ASSERT_LT(c().hauteurCours, 800);
  ASSERT_TRUE(ImageMontree(JpegUni(240, 800, couleurPage)));
  EXPECT_EQ(Zone()->nbObjets, 1);  // ni titre ni message
  EXPECT_EQ(f->ZoneTexteCours->Hauteur(), 800 + 9 + 10);
  EXPECT_TRUE(f->BoutonPourSexercer->Visible());
  EXPECT_EQ(f->BoutonPourSexercer->Haut(), 216);

  f->ZoneTexteCours->PeindreMaintenant();
  const Timage& t = f->ZoneTexteCours->Tampon();
  ASSERT_EQ(t.Hauteur(), 819);
  EXPECT_TRUE(Proche(t.Pixel(88, 9), couleurPage));
  EXPECT_TRUE(Proche(t.Pixel(88 + 239, 9 + 799), couleurPage));
  EXPECT_TRUE(Proche(t.Pixel(200, 500), couleurPage));
  EXPECT_EQ(t.Pixel(87, 9), clBlanc);
  EXPECT_EQ(t.Pixel(88, 8), clBlanc);
  EXPECT_EQ(t.Pixel(88 + 240, 400), clBlanc);
  EXPECT_EQ(t.Pixel(88, 9 + 800), clBlanc);

  Tapplication::TraiterMessages();
  EnregistrerCapture(CapturerControle(*f->fiche), "page_cours_image");
  f->ScrollBoiteCours->DefinirPositionVerticale(250);
  EXPECT_EQ(f->ScrollBoiteCours->PositionVerticale(), 250);

  // La page suivante, sans image, revient à la hauteur visible, en haut.
  OuvrirPageCours(1003);
  Tapplication::TraiterMessages();
  EXPECT_EQ(f->ZoneTexteCours->Hauteur(), c().hauteurCours);
  EXPECT_EQ(f->ScrollBoiteCours->PositionVerticale(), 0);
}

// La boîte s'allonge dès que l'image, sa ligne et 10 pixels dépassent la
// hauteur visible ; la ligne de l'image compte arrondie.
TEST_F(ImagesPagesCours, HauteurDeLaBoiteAuSeuil) {
  const int hc = c().hauteurCours;
  const struct {
    int page;
    const char* fichier;
    int hauteurImage, hauteurBoite;
  } cas[] = {
      {1002, "P0601S1.jpg", 40, hc},          {1002, "P0601S1.jpg", hc - 19, hc},
      {1002, "P0601S1.jpg", hc - 18, hc + 1}, {1003, "P0601S2.jpg", hc - 18, hc},  // ligne 0,4 : 7,2 pixels
      {1003, "P0601S2.jpg", hc - 17, hc},     {1003, "P0601S2.jpg", hc - 16, hc + 1},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.page << " " << k.hauteurImage);
    Ecrire(k.fichier, JpegUni(16, k.hauteurImage, couleurPage));
    OuvrirPageCours(k.page);
    ASSERT_TRUE(Image() && Image()->visible);
    EXPECT_EQ(f->ZoneTexteCours->Hauteur(), k.hauteurBoite);
  }
}

// Un fichier qui n'est pas un JPEG lisible est un fichier manquant, sans
// fuite ni arrêt (les assainisseurs le vérifient).
TEST_F(ImagesPagesCours, FichiersAbimesRefuses) {
  const std::string bon = JpegUni(16, 16, couleurPage);
  ASSERT_TRUE(ImageMontree(bon));
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(40, '\0');
  std::string brouille = bon;
  for (size_t i = 2; i < brouille.size(); i += 3) brouille[i] = char(brouille[i] ^ 0x5A);
  const std::vector<std::string> abimes = {
      "",
      "pas une image",
      std::string("\xFF\xD8\xFF") + std::string(200, '\0'),
      png,
      brouille,
      TailleAnnoncee(bon, 30000, 30000),
      TailleAnnoncee(bon, 0, 16),
  };
  for (size_t i = 0; i < abimes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(ImageMontree(abimes[i]));
    ExpectRefusee();
  }
  // Chaque début du fichier qui s'arrête avant les données de l'image.
  const size_t sos = Marqueur(bon, 0xDA);
  ASSERT_NE(sos, std::string::npos);
  for (size_t n = 0; n <= sos; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(ImageMontree(bon.substr(0, n)));
  }
}

// Un fichier coupé dans les données de l'image est aussi un fichier manquant :
// le décodeur doit compter la fin prématurée comme un échec.
TEST_F(ImagesPagesCours, FichierCoupeDansLesDonneesRefuse) {
  const std::string bon = JpegUni(64, 64, couleurPage);
  const size_t sos = Marqueur(bon, 0xDA);
  for (size_t n = sos + 20; n + 2 < bon.size(); n += 7) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(ImageMontree(bon.substr(0, n)));
  }
}

// Une image annoncée bien plus grande que toute page est refusée dès son en-tête.
TEST_F(ImagesPagesCours, ImagePlusGrandeQueLaPageRefusee) {
  EXPECT_FALSE(ImageMontree(TailleAnnoncee(JpegUni(16, 16, couleurPage), 4000, 4000)));
  ExpectRefusee();
}

}  // namespace
