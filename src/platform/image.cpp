// Images : création, lecture JPEG par libjpeg, lecture des autres formats par Qt.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

#include "platform/image.h"
#include "platform/interne.h"

namespace {

// Taille annoncée par l'en-tête d'un fichier : assez petite pour être allouée.
bool TailleAcceptable(long long largeur, long long hauteur) {
  return largeur > 0 && hauteur > 0 && largeur <= Timage::coteMax && hauteur <= Timage::coteMax &&
         largeur * hauteur <= Timage::pixelsMax;
}

Timage Envelopper(const QImage& img) {
  Timage r;
  if (img.isNull() || !TailleAcceptable(img.width(), img.height())) return r;
  QImage convertie = img.convertToFormat(QImage::Format_RGB32);
  if (convertie.isNull()) return r;  // mémoire refusée : un échec de lecture
  r.donnees = std::make_shared<TimageDonnees>(std::move(convertie));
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

// libjpeg ne fait qu'avertir d'un fichier coupé (il complète l'image en gris) :
// une image coupée est une image illisible, les autres avertissements passent.
void AvertissementJpeg(j_common_ptr info, int niveau) {
  if (niveau < 0 && info->err->msg_code == JWRN_JPEG_EOF) QuitterJpeg(info);
}

// Décodage hors des objets C++ (longjmp ne doit sauter par-dessus aucun destructeur).
bool DecoderJpeg(std::FILE* f, QImage* sortie) {
  jpeg_decompress_struct info;
  TerreurJpeg erreur;
  info.err = jpeg_std_error(&erreur.mgr);
  erreur.mgr.error_exit = QuitterJpeg;
  erreur.mgr.output_message = MessageJpeg;
  erreur.mgr.emit_message = AvertissementJpeg;
  if (setjmp(erreur.saut)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  jpeg_read_header(&info, TRUE);
  // La taille de l'en-tête d'abord : le décodeur alloue selon elle (une image
  // progressive garde tous ses coefficients) et l'image aussi.
  if (!TailleAcceptable(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int l = int(info.output_width), h = int(info.output_height);
  if (!TailleAcceptable(l, h) || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  *sortie = QImage(l, h, QImage::Format_RGB32);
  if (sortie->isNull()) {  // mémoire refusée
    jpeg_destroy_decompress(&info);
    return false;
  }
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
  r.donnees = std::make_shared<TimageDonnees>(std::move(img));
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
  // Un format qui ne dit pas sa taille avant de décoder n'est pas lu.
  const QSize taille = lecteur.size();
  if (!TailleAcceptable(taille.width(), taille.height())) return {};
  return Envelopper(lecteur.read());
}

bool Timage::Vide() const { return !donnees || donnees->Vide(); }
int Timage::Largeur() const { return Vide() ? 0 : donnees->Largeur(); }
int Timage::Hauteur() const { return Vide() ? 0 : donnees->Hauteur(); }

TCouleur Timage::Pixel(int x, int y) const {
  if (Vide() || !donnees->Image().valid(x, y)) return clNoir;
  return DepuisQRgb(donnees->Image().pixel(x, y));
}

void Timage::DefinirPixel(int x, int y, TCouleur c) {
  if (Vide() || !donnees->Image().valid(x, y)) return;
  donnees->Image().setPixel(x, y, VersQColor(c).rgb());
}

bool Timage::EnregistrerPng(const std::string& chemin) const {
  if (Vide()) return false;
  return donnees->Image().save(VersUnicode(chemin), "PNG");  // un chemin tel quel : les tests seuls écrivent
}

void Timage::Redimensionner(int largeur, int hauteur, TCouleur fond) {
  QImage nouvelle(std::max(0, largeur), std::max(0, hauteur), QImage::Format_RGB32);
  nouvelle.fill(VersQColor(fond));
  if (!Vide()) {
    const QImage& ancienne = donnees->Image();
    for (int y = 0; y < std::min(hauteur, ancienne.height()); ++y)
      std::copy_n(reinterpret_cast<const QRgb*>(ancienne.constScanLine(y)),
                  std::min(largeur, ancienne.width()), reinterpret_cast<QRgb*>(nouvelle.scanLine(y)));
  }
  if (!donnees) donnees = std::make_shared<TimageDonnees>();
  donnees->Image() = nouvelle;
}

int Timage::PixelsDifferents(const Timage& autre) const {
  const int l = Largeur(), h = Hauteur();
  if (l != autre.Largeur() || h != autre.Hauteur()) return std::max(l * h, autre.Largeur() * autre.Hauteur());
  if (Vide()) return 0;
  const QImage a = donnees->Image().convertToFormat(QImage::Format_RGB32);
  const QImage b = autre.donnees->Image().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < h; ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::equal(la, la + l, lb)) continue;
    for (int x = 0; x < l; ++x) n += (la[x] & 0xFFFFFF) != (lb[x] & 0xFFFFFF);
  }
  return n;
}

Timage Timage::Copie() const {
  Timage r;
  if (Vide()) return r;
  r.donnees = std::make_shared<TimageDonnees>(donnees->Image().copy());
  return r;
}
