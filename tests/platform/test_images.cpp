// Lecture des images de fichiers : tailles annoncées démesurées, fichiers
// tronqués ou abîmés. Rien ne casse ; une image qui ne se lit pas est vide.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "platform/image.h"

namespace {

namespace fs = std::filesystem;

// Une image de 24 x 16 : moitié gauche rouge, moitié droite bleue.
std::string Jpeg(bool progressif) {
  jpeg_compress_struct info;
  jpeg_error_mgr erreur;
  info.err = jpeg_std_error(&erreur);
  jpeg_create_compress(&info);
  unsigned char* tampon = nullptr;
  unsigned long taille = 0;
  jpeg_mem_dest(&info, &tampon, &taille);
  info.image_width = 24;
  info.image_height = 16;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (progressif) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> ligne(24 * 3);
  for (int x = 0; x < 24; ++x) {
    ligne[3 * x] = x < 12 ? 255 : 0;
    ligne[3 * x + 2] = x < 12 ? 0 : 255;
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = ligne.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  std::string r(reinterpret_cast<char*>(tampon), taille);
  std::free(tampon);
  jpeg_destroy_compress(&info);
  return r;
}

std::string Bmp(const QImage& image) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  image.save(&tampon, "BMP");
  return octets.toStdString();
}

std::string Bmp() {
  QImage image(24, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) image.setPixel(x, y, x < 12 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  return Bmp(image);
}

// Largeur et hauteur réécrites dans l'en-tête (trame JPEG, ou en-tête BMP).
std::string AvecTailleJpeg(std::string j, int largeur, int hauteur) {
  for (size_t i = 2; i + 8 < j.size(); ++i)
    if (j[i] == '\xFF' && (j[i + 1] == '\xC0' || j[i + 1] == '\xC2')) {
      j[i + 5] = char(hauteur >> 8), j[i + 6] = char(hauteur);
      j[i + 7] = char(largeur >> 8), j[i + 8] = char(largeur);
      return j;
    }
  ADD_FAILURE() << "pas de trame";
  return j;
}

std::string AvecTailleBmp(std::string b, int largeur, int hauteur) {
  for (int k = 0; k < 4; ++k) {
    b[18 + k] = char(largeur >> (8 * k));
    b[22 + k] = char(hauteur >> (8 * k));
  }
  return b;
}

// Un fichier de test, écrit à chaque lecture sous le même nom.
struct Fichier {
  fs::path chemin = fs::temp_directory_path() / ("images_" + std::to_string(getpid()));
  ~Fichier() { fs::remove(chemin); }
  Timage Lire(const std::string& contenu, bool jpeg) {
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << contenu;
    return jpeg ? Timage::ChargerJpeg(chemin.string()) : Timage::ChargerFichier(chemin.string());
  }
};

// Vide, ou de la taille attendue ; jamais plus grand que la borne.
void VerifierLue(const Timage& image, int largeur, int hauteur) {
  if (image.Vide()) return;
  EXPECT_EQ(image.Largeur(), largeur);
  EXPECT_EQ(image.Hauteur(), hauteur);
}

TEST(Images, LuesEnEntier) {
  Fichier f;
  for (bool progressif : {false, true}) {
    const Timage j = f.Lire(Jpeg(progressif), true);
    ASSERT_EQ(j.Largeur(), 24);
    ASSERT_EQ(j.Hauteur(), 16);
    EXPECT_GT(RougeDe(j.Pixel(3, 8)), 200);
    EXPECT_LT(BleuDe(j.Pixel(3, 8)), 60);
    EXPECT_GT(BleuDe(j.Pixel(20, 8)), 200);
  }
  const Timage b = f.Lire(Bmp(), false);
  ASSERT_EQ(b.Largeur(), 24);
  EXPECT_EQ(b.Pixel(3, 8), clRouge);
  EXPECT_EQ(b.Pixel(20, 8), clBleu);
}

// L'en-tête annonce une image trop grande : rien n'est alloué, l'image est
// vide. La borne elle-même se lit encore.
TEST(Images, TailleAnnonceeBorneeAvantAllocation) {
  Fichier f;
  struct {
    int largeur, hauteur;
    bool lue;
  } cas[] = {
      {20000, 20000, false},  // 400 millions de pixels : 1,5 Go
      {3201, 2400, false},   // juste au-dessus de la borne
      {3200, 2400, true},    // la borne : seize fois la fenêtre
      {20001, 1, false},     // côté trop long
      {20000, 1, true},
      {0, 16, false},
  };
  static_assert(3200LL * 2400 == Timage::pixelsMax);
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.largeur) + " x " + std::to_string(c.hauteur));
    for (bool progressif : {false, true}) {
      const Timage j = f.Lire(AvecTailleJpeg(Jpeg(progressif), c.largeur, c.hauteur), true);
      EXPECT_EQ(j.Vide(), !c.lue) << "JPEG " << progressif;
      VerifierLue(j, c.largeur, c.hauteur);
    }
  }
  // BMP complets (un bit par pixel) : la taille seule les refuse.
  for (const auto& c : {cas[1], cas[2]}) {
    QImage grand(c.largeur, c.hauteur, QImage::Format_Mono);
    grand.fill(1);
    const Timage b = f.Lire(Bmp(grand), false);
    EXPECT_EQ(b.Vide(), !c.lue) << c.largeur;
    VerifierLue(b, c.largeur, c.hauteur);
  }
  EXPECT_TRUE(f.Lire(AvecTailleBmp(Bmp(), 20000, 20000), false).Vide());
  EXPECT_TRUE(f.Lire(AvecTailleBmp(Bmp(), 24, -20000), false).Vide());
}

// Chaque début d'un fichier valide : vide ou de la bonne taille.
TEST(Images, FichiersTronques) {
  Fichier f;
  for (bool progressif : {false, true}) {
    const std::string j = Jpeg(progressif);
    for (size_t n = 0; n < j.size(); ++n) {
      SCOPED_TRACE(n);
      VerifierLue(f.Lire(j.substr(0, n), true), 24, 16);
    }
  }
  const std::string b = Bmp();
  for (size_t n = 0; n < b.size(); ++n) {
    SCOPED_TRACE(n);
    VerifierLue(f.Lire(b.substr(0, n), false), 24, 16);
  }
}

// Fichiers abîmés au hasard (graine fixe) : octets changés, morceaux coupés ou
// répétés, tailles d'en-tête quelconques. Rien ne casse, rien ne dépasse la borne.
TEST(Images, FichiersAbimesAuHasard) {
  Fichier f;
  std::mt19937 hasard(20);
  const std::string modeles[] = {Jpeg(false), Jpeg(true), Bmp()};
  auto tirer = [&](int n) { return int(hasard() % unsigned(n)); };
  const int cotes[] = {0, 1, 2, 7, 8, 9, 15, 16, 17, 255, 256, 4000, 20000, 32767, 65535};
  for (int essai = 0; essai < 3000; ++essai) {
    const int sorte = essai % 3;
    std::string s = modeles[sorte];
    const bool jpeg = sorte < 2;
    if (tirer(3) == 0) {
      const int l = tirer(2) ? cotes[tirer(15)] : tirer(65536), h = tirer(2) ? cotes[tirer(15)] : tirer(65536);
      s = jpeg ? AvecTailleJpeg(s, l, h) : AvecTailleBmp(s, l, tirer(2) ? h : -h);
    }
    for (int k = tirer(6); k > 0; --k) {
      const size_t i = size_t(tirer(int(s.size())));
      switch (tirer(4)) {
        case 0: s[i] = char(hasard()); break;
        case 1: s[i] = char(s[i] ^ (1 << tirer(8))); break;
        case 2: s.erase(i, size_t(tirer(16))); break;
        default: s.insert(i, s.substr(i, size_t(tirer(16)))); break;
      }
      if (s.empty()) break;
    }
    if (tirer(4) == 0) s.resize(size_t(tirer(int(s.size()) + 1)));
    const Timage image = f.Lire(s, jpeg);
    if (image.Vide()) continue;
    ASSERT_GT(image.Largeur(), 0) << essai;
    ASSERT_LE(image.Largeur(), Timage::coteMax) << essai;
    ASSERT_LE(image.Hauteur(), Timage::coteMax) << essai;
    ASSERT_LE(1LL * image.Largeur() * image.Hauteur(), Timage::pixelsMax) << essai;
  }
}

}  // namespace
