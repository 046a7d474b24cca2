// Blocs de solides unités : formes, couleurs des faces et peintre.
#include "page_engine/blocs_solides.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "page_engine/tableaux.h"
#include "page_engine/primitives.h"
#include "page_engine/zone.h"
#include "platform/controles.h"

namespace {

// Décalage du coin du bloc dans la zone, en unités.
constexpr double decalageBloc = 1.75;

struct TcouleursFace {
  TCouleur paire, impaire;
};

// Les couleurs d'un genre de face : la famille bleue aux places de parité
// paire, l'orangée aux impaires.
TcouleursFace CouleursFace(int genre) {
  switch (genre) {
    case 1: return {CouleurRVB(96, 96, 255), CouleurRVB(255, 96, 96)};
    case 2: return {CouleurRVB(64, 140, 255), CouleurRVB(255, 140, 64)};
    case 3: return {CouleurRVB(64, 192, 255), CouleurRVB(255, 192, 64)};
    case 4:
    case 5: return {CouleurRVB(64, 102, 255), CouleurRVB(255, 102, 64)};
    case 6:
    case 7: return {CouleurRVB(80, 156, 255), CouleurRVB(255, 156, 96)};
    case 8: return {CouleurRVB(104, 192, 255), CouleurRVB(255, 192, 104)};
    default: return {CouleurRVB(0, 255, 255), CouleurRVB(255, 0, 0)};
  }
}

struct TfaceModele {
  const char* lettres;
  int genre;
};

struct TformeModele {
  const char* aretes;
  TfaceModele faces[3];
};

// Les formes 1 à 15 : arêtes puis faces vues du côté de l'observateur. La
// forme 2 est la moitié basse du cube, sur les sommets de mi-hauteur M, N, O, P.
const TformeModele formes[nbFormes] = {
    {"ABBCCDDAAEBFCGEFFG", {{"ABCD", 1}, {"AEFB", 2}, {"BFGC", 3}}},
    {"APPOODDAAEPNOMENNM", {{"APOD", 1}, {"AENP", 2}, {"PNMO", 3}}},
    {"DCCFFEEDFGGC", {{"EFCD", 4}, {"FGC", 3}, {nullptr, 0}}},
    {"DBBFFHHDBCCGFGDC", {{"DBFH", 5}, {"BCD", 1}, {"BCGF", 3}}},
    {"ACCGGEEADADC", {{"ACGE", 6}, {"DAC", 1}, {nullptr, 0}}},
    {"ABBCCDDAAEBFCGEFFG", {{"ABCD", 1}, {"AEFB", 2}, {"BFGC", 3}}},
    {"ABBCCDDAAHHGGBGC", {{"ABGH", 7}, {"ABCD", 1}, {"BCG", 3}}},
    {"ABBFFEEAADDB", {{"ABFE", 2}, {"ABD", 1}, {nullptr, 0}}},
    {"ABBCCAAEBFCGEFFG", {{"ABFE", 2}, {"ABC", 1}, {"BCGF", 3}}},
    {"ABBCCDDAAEBFEFFC", {{"ABFE", 2}, {"ABCD", 1}, {"BCF", 3}}},
    {"ABBCCDDAAFBFCGGF", {{"ABF", 2}, {"ABCD", 1}, {"BCGF", 3}}},
    {"ABBCCDDAAEBE", {{"ABE", 2}, {"ABCD", 1}, {nullptr, 0}}},
    {"EBBCEFFBFGGC", {{"EBF", 2}, {"BCGF", 3}, {nullptr, 0}}},
    {"ADDGGFFAAEEF", {{"AFE", 2}, {"ADGF", 8}, {nullptr, 0}}},
    {"ABBFFEEABGFG", {{"ABFE", 2}, {"BGF", 3}, {nullptr, 0}}},
};

// Les sommets du cube unité : x, y, d.
struct TsommetModele {
  double x, y, d;
};

const TsommetModele sommets[16] = {
    {1, 0, 1},   {1, 1, 1},   {1, 1, 0},   {1, 0, 0},    // A B C D
    {0, 0, 1},   {0, 1, 1},   {0, 1, 0},   {0, 0, 0},    // E F G H
    {0.5, 0, 1}, {0.5, 1, 1}, {0.5, 1, 0}, {0.5, 0, 0},  // I J K L
    {0, 0.5, 0}, {0, 0.5, 1}, {1, 0.5, 0}, {1, 0.5, 1},  // M N O P
};

// Parité d'une place du bloc, sur une somme ramenée au positif.
int Parite(std::int64_t somme) { return int(((somme % 2) + 2) % 2); }

}  // namespace

int NumeroSommet(char lettre) { return static_cast<unsigned char>(lettre) - 64; }

void CoordonneesSommet(int numero, double& d, double& y, double& x) {
  d = y = x = 0;
  if (numero < 1 || numero > 16) return;
  const TsommetModele& s = sommets[numero - 1];
  d = s.d;
  y = s.y;
  x = s.x;
}

void DefinirAretes(TobjetBlocSolides& bloc, const std::string& paires) {
  const int n = std::min(int(paires.size() / 2), decltype(bloc.aretesDebut)::dernier);
  bloc.nbAretes = n;
  for (int k = 1; k <= n; ++k) {
    bloc.aretesDebut[k] = NumeroSommet(paires[std::size_t(2 * k - 2)]);
    bloc.aretesFin[k] = NumeroSommet(paires[std::size_t(2 * k - 1)]);
  }
}

void AjouterFace(TobjetBlocSolides& bloc, const std::string& lettres, int genre) {
  if (bloc.nbFaces < 0 || bloc.nbFaces >= decltype(bloc.faces)::dernier) return;
  bloc.nbFaces += 1;
  TfaceSolide& f = bloc.faces[bloc.nbFaces];
  f.nbSommets = std::min(int(lettres.size()), decltype(f.sommets)::dernier);
  for (int k = 1; k <= f.nbSommets; ++k) f.sommets[k] = NumeroSommet(lettres[std::size_t(k - 1)]);
  const TcouleursFace c = CouleursFace(genre);
  f.couleurPaire = c.paire;
  f.couleurImpaire = c.impaire;
}

void DefinirSolide(TobjetBlocSolides& bloc) {
  bloc.nbFaces = 0;
  if (bloc.forme < 1 || bloc.forme > nbFormes) return;
  const TformeModele& modele = formes[bloc.forme - 1];
  DefinirAretes(bloc, modele.aretes);
  for (const TfaceModele& face : modele.faces)
    if (face.lettres) AjouterFace(bloc, face.lettres, face.genre);
}

void AjouterBlocSolides(Tzone* zone, const std::string& nom, int rangMin, int rangMax, int colonneMin,
                        int colonneMax, int etageMin, int etageMax, int forme) {
  Tobjet* o = AjouterObjet(zone, Court(nom), genreBlocSolides);
  if (!o) return;
  TobjetBlocSolides& b = *o->blocSolides;
  b.rangMin = rangMin;
  b.rangMax = rangMax;
  b.colonneMin = colonneMin;
  b.colonneMax = colonneMax;
  b.etageMin = etageMin;
  b.etageMax = etageMax;
  b.forme = forme;
  for (int v = 1; v <= decltype(b.modeleX)::dernier; ++v) {
    double d, y, x;
    CoordonneesSommet(v, d, y, x);
    b.modeleX[v] = x - zone->fuiteX * d;
    b.modeleY[v] = y - zone->fuiteY * d;
  }
  DefinirSolide(b);
}

void DessinerBlocSolides(Tzone* zone, int indice) {
  if (zone && zone->boite) DessinerBlocSolides(zone, zone->boite->Canevas(), indice);
}

namespace {

// Les faces que leurs voisins cachent : dans un bloc de cubes, la face de
// droite, de devant ou du dessus d'un cube qui a un voisin de ce côté est la
// face cachée de ce voisin, peint après lui, qui la couvre pixel pour pixel
// (ou que couvrent, plus tard encore, ceux qui le cachent lui-même) ; un cube
// qui a ses trois voisins est dans la projection du pavé de deux sur deux sur
// deux qui part de lui, à au moins marge pixels de son bord, et n'est pas
// peint du tout. On ne s'y fie que si cette marge reste nette : la fuite vers
// le haut et la droite, le modèle du cube tel que DefinirSolide le pose avec
// la fuite de la zone, une échelle positive et un bloc loin des bornes des
// pixels.
constexpr double margeCachee = 3;
constexpr double limiteBloc = 1e6;

bool ModeleDuCube(const TobjetBlocSolides& b, double fx, double fy) {
  static const TobjetBlocSolides cube = [] {
    TobjetBlocSolides c;
    c.forme = formeCube;
    DefinirSolide(c);
    return c;
  }();
  if (b.forme != formeCube && b.forme != formeCubeDecale) return false;
  if (b.nbFaces != cube.nbFaces || b.nbAretes != cube.nbAretes) return false;
  for (int k = 1; k <= cube.nbFaces; ++k) {
    if (b.faces[k].nbSommets != cube.faces[k].nbSommets) return false;
    for (int s = 1; s <= cube.faces[k].nbSommets; ++s)
      if (b.faces[k].sommets[s] != cube.faces[k].sommets[s]) return false;
  }
  for (int k = 1; k <= cube.nbAretes; ++k)
    if (b.aretesDebut[k] != cube.aretesDebut[k] || b.aretesFin[k] != cube.aretesFin[k]) return false;
  for (int v = 1; v <= 8; ++v) {
    double d, y, x;
    CoordonneesSommet(v, d, y, x);
    if (b.modeleX[v] != x - fx * d || b.modeleY[v] != y - fy * d) return false;
  }
  return true;
}

bool FacesCacheesSautables(const Tzone* zone, const TobjetBlocSolides& b) {
  const double fx = zone->fuiteX, fy = zone->fuiteY, e = zone->echelle;
  if (!(fx > 0 && fy > 0 && e > 0) || !ModeleDuCube(b, fx, fy)) return false;
  // La distance du sommet caché d'un cube au bord de sa projection.
  const double marge = e * std::min({fx, fy, fx / std::hypot(fx, fy), fy / std::hypot(fx, fy)});
  if (!(marge >= margeCachee)) return false;
  for (double i : {double(b.rangMin) - 1, double(b.rangMax) + 2})
    for (double j : {double(b.colonneMin) - 1, double(b.colonneMax) + 2})
      for (double a : {double(b.etageMin) - 1, double(b.etageMax) + 2}) {
        const double x = ZoneVersEcranX(zone, j - i * fx - decalageBloc);
        const double y = ZoneVersEcranY(zone, a - i * fy - decalageBloc);
        if (!(std::fabs(x) < limiteBloc && std::fabs(y) < limiteBloc)) return false;
      }
  return true;
}

}  // namespace

void DessinerBlocSolides(Tzone* zone, Tcanevas& canevas, int indice, bool toutPeindre) {
  const Tobjet* objet = Objet(zone, indice);
  if (!objet || !objet->blocSolides) return;
  const TobjetBlocSolides& b = *objet->blocSolides;
  const int nbFaces = std::clamp(b.nbFaces, 0, decltype(b.faces)::dernier);
  const int nbAretes = std::clamp(b.nbAretes, 0, decltype(b.aretesDebut)::dernier);
  const double fx = zone->fuiteX, fy = zone->fuiteY;
  // La forme 6 est avancée d'une demi-unité vers l'observateur et poussée
  // d'une demi-unité à droite.
  const double avance = b.forme == formeCubeDecale ? 0.5 : 0;
  const bool sauterCaches = !toutPeindre && FacesCacheesSautables(zone, b);
  canevas.DefinirPinceau(clNoir, bsPlein);
  canevas.DefinirCrayon(clNoir, 1, psPlein);
  constexpr int nbSommets = decltype(b.modeleX)::dernier;
  Ttableau<Tpoint, 1, nbSommets> pixels;
  std::vector<Tpoint> face;
  // Compteurs sur 64 bits : une borne au plus grand entier ne déborde pas.
  for (std::int64_t a = b.etageMin; a <= b.etageMax; ++a)
    for (std::int64_t i = b.rangMin; i <= b.rangMax; ++i)
      for (std::int64_t j = b.colonneMin; j <= b.colonneMax; ++j) {
        // Faces du cube : 1 droite, 2 devant, 3 dessus ; chacune est cachée
        // par le voisin de son côté, peint après.
        const bool cachees[4] = {false, sauterCaches && j < b.colonneMax, sauterCaches && i < b.rangMax,
                                 sauterCaches && a < b.etageMax};
        if (cachees[1] && cachees[2] && cachees[3]) continue;
        const int p = Parite(i + j + a);
        const double x0 = double(j) + avance - (double(i) + avance) * fx - decalageBloc;
        const double y0 = double(a) - (double(i) + avance) * fy - decalageBloc;
        for (int v = 1; v <= nbSommets; ++v)
          pixels[v] = {ZoneVersPixelX(zone, x0 + b.modeleX[v]), ZoneVersPixelY(zone, y0 + b.modeleY[v])};
        for (int k = 1; k <= nbFaces; ++k) {
          if (k <= 3 && cachees[k]) continue;
          const TfaceSolide& f = b.faces[k];
          face.clear();
          for (int s = 1; s <= std::clamp(f.nbSommets, 0, 4); ++s) face.push_back(pixels[f.sommets[s]]);
          canevas.DefinirPinceau(p == 0 ? f.couleurPaire : f.couleurImpaire, bsPlein);
          canevas.crayon.style = psInvisible;
          if (!face.empty()) canevas.Polygone(face);
        }
        for (int k = 1; k <= nbAretes; ++k) {
          const Tpoint d = pixels[b.aretesDebut[k]], e = pixels[b.aretesFin[k]];
          TracerTrait(canevas, clNoir, d.x, d.y, e.x, e.y);
        }
      }
}
