// Images : création, lecture JPEG par libjpeg, lecture des autres formats par Qt.
#include <QFile>
#include <QImageReader>
#include <csetjmp>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "platform/image.h"
#include "platform/interne.h"

namespace {

Timage Envelopper(QImage img) {
  Timage r;
  if (img.isNull()) return r;
  r.donnees = std::make_shared<TimageDonnees>();
  r.donnees->image = img.convertToFormat(QImage::Format_RGB32);
  return r;
}

struct TerreurJpeg {
  jpeg_error_mgr mgr;
  std::jmp_buf saut;
};

void QuitterJpeg(j_common_ptr info) {
  auto* e = reinterpret_cast<TerreurJpeg*>(info->err);
  std::longjmp(e->saut, 1);
}

void MessageJpeg(j_common_ptr) {}  // pas de message sur la sortie d'erreur

// Décodage hors des objets C++ (longjmp ne doit sauter par-dessus aucun destructeur).
bool DecoderJpeg(std::FILE* f, QImage* sortie) {
  jpeg_decompress_struct info;
  TerreurJpeg erreur;
  info.err = jpeg_std_error(&erreur.mgr);
  erreur.mgr.error_exit = QuitterJpeg;
  erreur.mgr.output_message = MessageJpeg;
  if (setjmp(erreur.saut)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int l = int(info.output_width), h = int(info.output_height);
  if (l <= 0 || h <= 0 || l > 20000 || h > 20000 || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  *sortie = QImage(l, h, QImage::Format_RGB32);
  JSAMPLE* ligne = static_cast<JSAMPLE*>(
      (*info.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, size_t(l) * 3));
  while (info.output_scanline < info.output_height) {
    const int y = int(info.output_scanline);
    JSAMPROW rangee = ligne;
    jpeg_read_scanlines(&info, &rangee, 1);
    auto* dest = reinterpret_cast<QRgb*>(sortie->scanLine(y));
    for (int x = 0; x < l; ++x) dest[x] = qRgb(ligne[3 * x], ligne[3 * x + 1], ligne[3 * x + 2]);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

Timage Timage::Creer(int largeur, int hauteur, TCouleur fond) {
  QImage img(std::max(0, largeur), std::max(0, hauteur), QImage::Format_RGB32);
  img.fill(VersQColor(fond));
  Timage r;
  r.donnees = std::make_shared<TimageDonnees>();
  r.donnees->image = img;
  return r;
}

Timage Timage::ChargerJpeg(const std::string& chemin) {
  QByteArray nom = QFile::encodeName(CheminFichier(chemin));
  std::FILE* f = std::fopen(nom.constData(), "rb");
  if (!f) return {};
  QImage img;
  bool ok = DecoderJpeg(f, &img);
  std::fclose(f);
  if (!ok) return {};
  return Envelopper(img);
}

Timage Timage::ChargerFichier(const std::string& chemin) {
  QImageReader lecteur(CheminFichier(chemin));
  return Envelopper(lecteur.read());
}

bool Timage::Vide() const { return !donnees || donnees->image.isNull(); }
int Timage::Largeur() const { return Vide() ? 0 : donnees->image.width(); }
int Timage::Hauteur() const { return Vide() ? 0 : donnees->image.height(); }

TCouleur Timage::Pixel(int x, int y) const {
  if (Vide() || !donnees->image.valid(x, y)) return 0;
  return DepuisQRgb(donnees->image.pixel(x, y));
}

void Timage::DefinirPixel(int x, int y, TCouleur c) {
  if (Vide() || !donnees->image.valid(x, y)) return;
  donnees->image.setPixel(x, y, VersQColor(c).rgb());
}

bool Timage::EnregistrerPng(const std::string& chemin) const {
  if (Vide()) return false;
  return donnees->image.save(CheminFichier(chemin), "PNG");
}

void Timage::Redimensionner(int largeur, int hauteur, TCouleur fond) {
  QImage nouvelle(std::max(0, largeur), std::max(0, hauteur), QImage::Format_RGB32);
  nouvelle.fill(VersQColor(fond));
  if (!Vide()) {
    const QImage& ancienne = donnees->image;
    for (int y = 0; y < std::min(hauteur, ancienne.height()); ++y)
      std::copy_n(reinterpret_cast<const QRgb*>(ancienne.constScanLine(y)),
                  std::min(largeur, ancienne.width()), reinterpret_cast<QRgb*>(nouvelle.scanLine(y)));
  }
  if (!donnees) donnees = std::make_shared<TimageDonnees>();
  donnees->image = nouvelle;
}

Timage Timage::Copie() const {
  Timage r;
  if (Vide()) return r;
  r.donnees = std::make_shared<TimageDonnees>();
  r.donnees->image = donnees->image.copy();
  return r;
}
