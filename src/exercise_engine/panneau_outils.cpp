// Le panneau des outils de tracé et les instruments imposés.
#include "exercise_engine/panneau_outils.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "exercise_engine/appels_fenetre.h"
#include "page_engine/balisage.h"
#include "page_engine/geometrie.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"

namespace {

constexpr TCouleur gris{0x808080}, argent{0xC0C0C0}, rouge{0x0000FF}, vert{0x008000}, bleu{0xFF0000};
constexpr TCouleur fondBoutonTexte{0xE0F7FF};
constexpr int styleNormal = 11, styleGras = 13, tailleTexte = 11;
constexpr int xEmplacements = 354;
constexpr int xRange = 268, yRange = 89;
constexpr Trect rectangleInformations{401, 85, 511, 109};
constexpr Trect rectangleOui{403, 37, 443, 61};
constexpr Trect rectangleNon{465, 37, 505, 61};
constexpr int infoOutils = 2876;  // la note d'aide des instruments

// Le nom et le qualificatif de chaque genre, chacun à l'abscisse qui le centre.
struct TtexteGenre {
  const char* nom;
  int xNom;
  const char* qualificatif;  // nullptr : aucun
  int xQualificatif;
};
constexpr TtexteGenre textesGenres[] = {
    {"Rangé", 248, nullptr, 0},         {"Règle", 248, "non graduée", 236},
    {"Equerre", 244, "non graduée", 236}, {"Compas", 242, "non gradué", 236},
    {"Gabarit", 241, nullptr, 0},       {"Règle", 248, "graduée (2 mm)", 226},
    {"Equerre", 244, "graduée (2 mm)", 226}, {"Compas", 242, "gradué (2 mm)", 230},
    {"Rapporteur", 236, "gradué (2°)", 236},
};
const char* const motsCouleurs[] = {"jaune", "vert", "bleu"};

Trect Autour(int x, int y, int d) { return {x - d, y - d, x + d, y + d}; }

int YEmplacement(int k) { return 36 * k - 10; }

bool Instrument(int genre) { return genre >= typeOutilRegle && genre <= typeOutilRapporteur; }

bool Parmi(int genre, std::initializer_list<int> genres) {
  return std::find(genres.begin(), genres.end(), genre) != genres.end();
}

void Ecrire(Tcanevas& canevas, const std::string& texte, double x, double y, int style = styleNormal) {
  EcrireLigne(canevas, texte, x, y, clNoir, style, tailleTexte);
}

void Trait(Tcanevas& canevas, TCouleur couleur, double x1, double y1, double x2, double y2) {
  TracerSegment(canevas, couleur, styleTraitPlein, x1, y1, x2, y2, 1);
}

void Contour(Tcanevas& canevas, int largeur, TCouleur couleur, const Trect& r) {
  TracerRectangleArrondi(canevas, largeur, couleur, r.gauche, r.haut, r.droite, r.bas);
}

void Cadre(Tcanevas& canevas, TCouleur fond, const Trect& r) {
  TracerCadreArrondi(canevas, fond, gris, r.gauche, r.haut, r.droite, r.bas);
}

void Hachurer(Tcanevas& canevas, const Trect& r) {
  RemplirRectangleArrondiMotif(canevas, clNoir, bsDiagonaleDescendante, r.gauche, r.haut, r.droite, r.bas);
}

int NbOutilsZone(const Tzone* zone) { return zone ? std::clamp(zone->nbOutils, 0, nbMaxOutils) : 0; }

// Les copies de l'emplacement choisi. L'emplacement choisi survit d'un
// exercice à l'autre : il est ramené parmi ceux de la zone, pour qu'un clic
// ne règle jamais un emplacement que la figure n'a pas.
const Toutil& LireOutilActif(TdonneesCommunes& c) {
  static const Toutil aucun;
  const Tzone* zone = c.zoneFigureEnonce;
  c.nbOutils = NbOutilsZone(zone);
  c.outilActif = std::clamp(c.outilActif, 1, std::max(1, c.nbOutils));
  const Toutil& outil = zone ? zone->outils[c.outilActif] : aucun;
  c.typeOutil = outil.genre;
  c.couleurOutil = outil.couleur;
  c.outilsPermis.Vider();
  for (int i = typeOutilRegle; i <= typeOutilRapporteur; ++i)
    if (outil.typesPermis.Contient(i)) c.outilsPermis.Ajouter(i);
  return outil;
}

void RepeindrePanneau(TdonneesCommunes& c) {
  if (c.ZoneOutilsDessin) c.ZoneOutilsDessin->Repeindre();
}

void Imposer(TdonneesCommunes& c, std::initializer_list<int> genres) {
  if (Tzone* zone = c.zoneFigureEnonce) {
    zone->nbOutils = int(genres.size());
    int i = 0;
    for (int genre : genres) {
      Toutil& outil = zone->outils[++i];
      outil.genre = uint8_t(genre);
      outil.typesPermis = {genre};
      if (genre == typeOutilRapporteur) outil.rayon = 5.9;
    }
  }
  c.outilsImposes = true;
}

}  // namespace

void DessinerPanneauOutils(TdonneesCommunes& c, Tcanevas& canevas) {
  // L'outil actif d'abord : tout le panneau se dessine d'après lui.
  LireOutilActif(c);
  Tzone* zone = c.zoneFigureEnonce;
  // Le fond arrondi prend la couleur de l'outil actif.
  RemplirRectangleArrondi(canevas, c.couleurOutil, 6, 6, 327, 119);
  TracerRectangleArrondi(canevas, 2, bleu, 6, 6, 327, 119);
  // Les genres d'instruments, deux rangées de quatre ; un genre non permis est hachuré.
  for (int i = typeOutilRegle; i <= typeOutilRapporteur; ++i) {
    const int x = 52 * ((i - 1) % 4) + 37, y = 52 * ((i - 1) / 4) + 37;
    c.rectsTypesOutil[i] = Autour(x, y, 14);
    DessinerBoutonOutil(c, canevas, x, y, c.couleurOutil, i, c.outilsPermis.Contient(i), c.typeOutil == i);
  }
  // Le bouton qui range l'outil actif (hors de la figure), toujours permis.
  c.rectsTypesOutil[typeOutilRange] = Autour(xRange, yRange, 23);
  DessinerBoutonOutil(c, canevas, xRange, yRange, c.couleurOutil, typeOutilRange, true,
                      c.typeOutil == typeOutilRange);
  // Le nom de l'outil actif et de son genre, avec son qualificatif (gradué…).
  Ecrire(canevas, std::string("Outil ") + motsCouleurs[c.outilActif - 1], 236, 10);
  if (c.typeOutil < std::size(textesGenres)) {
    const TtexteGenre& t = textesGenres[c.typeOutil];
    Ecrire(canevas, t.nom, t.xNom, 26);
    if (t.qualificatif) Ecrire(canevas, t.qualificatif, t.xQualificatif, 42);
  }
  // Un emplacement par outil de la figure ; l'actif est encadré et relié au fond.
  for (int k = 1; k <= nbMaxOutils; ++k) {
    const int y = YEmplacement(k);
    c.rectsSlotsOutil[k] = Autour(xEmplacements, y, 14);
    const TCouleur couleur = zone ? zone->outils[k].couleur : clBlanc;
    DessinerBoutonOutil(c, canevas, xEmplacements, y, couleur, boutonEmplacementOutil, k <= c.nbOutils, false);
    if (k == c.outilActif) {
      Contour(canevas, 3, bleu, Autour(xEmplacements, y, 16));
      TracerSegment(canevas, bleu, styleTraitPlein, 338, y, 327, y, 2);
    }
  }
  // Le bouton de la note sur les outils.
  c.rectInformations = rectangleInformations;
  Cadre(canevas, fondBoutonTexte, c.rectInformations);
  Ecrire(canevas, "Informations", 414, 88, styleGras);
  // Avec un seul emplacement, les boutons des rayons liés ne sont ni
  // dessinés ni actifs.
  if (c.nbOutils <= 1) {
    c.rectOui = c.rectNon = Trect{};
    return;
  }
  TracerRectangleArrondi(canevas, 1, clNoir, 382, 12, 530, 71);
  Ecrire(canevas, "Rayons des outils liés", 392, 14);
  c.rectOui = rectangleOui;
  c.rectNon = rectangleNon;
  Cadre(canevas, fondBoutonTexte, c.rectOui);
  Ecrire(canevas, "Oui", 410, 40);
  Cadre(canevas, fondBoutonTexte, c.rectNon);
  Ecrire(canevas, "Non", 471, 40);
  const Trect& marque = zone && zone->rayonsLies ? c.rectOui : c.rectNon;
  Contour(canevas, 3, bleu, {marque.gauche - 1, marque.haut - 1, marque.droite + 1, marque.bas + 1});
}

void DessinerBoutonOutil(TdonneesCommunes&, Tcanevas& canevas, int x, int y, TCouleur couleur, int genre,
                         bool permis, bool choisi) {
  if (genre == boutonEmplacementOutil) {
    const Trect r = Autour(x, y, 14);
    Cadre(canevas, couleur, r);
    if (!permis) Hachurer(canevas, r);
    if (choisi) Contour(canevas, 3, bleu, Autour(x, y, 16));
    return;
  }
  // Le fond du bouton, haché si le genre n'est pas permis.
  const Trect r = Autour(x, y, 23);
  Cadre(canevas, clBlanc, r);
  if (!permis) Hachurer(canevas, r);
  // Les graduations des instruments gradués.
  if (Parmi(genre, {typeOutilRegleGraduee, typeOutilEquerreGraduee, typeOutilCompasGradue}))
    for (int j = -4; j <= 4; ++j) Trait(canevas, gris, x + 5 * j, y + 2, x + 5 * j, y - 2);
  if (genre == typeOutilEquerreGraduee)
    for (int j = -4; j <= 4; ++j) Trait(canevas, gris, x + 8, y + 5 * j, x + 12, y + 5 * j);
  if (genre == typeOutilRapporteur)
    for (int degres = 10; degres <= 350; degres += 10) {
      const double a = degres * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
      Trait(canevas, gris, x + 16 * ca, y + 16 * sa, x + 19 * ca, y + 19 * sa);
    }
  // Le bord droit des instruments qui tracent des droites.
  if (Instrument(genre) && genre != typeOutilCompas) Trait(canevas, rouge, x - 23, y, x + 23, y);
  // Le cercle des compas et du rapporteur.
  if (Parmi(genre, {typeOutilCompas, typeOutilCompasGradue, typeOutilRapporteur}))
    TracerEllipse(canevas, rouge, styleTraitPlein, x - 16, y - 16, x + 16, y + 16, 1);
  // La visée du gabarit et du rapporteur, l'angle droit de l'équerre.
  if (Parmi(genre, {typeOutilGabarit, typeOutilRapporteur})) Trait(canevas, vert, x - 8, y + 23, x + 8, y - 23);
  if (Parmi(genre, {typeOutilEquerre, typeOutilEquerreGraduee})) Trait(canevas, vert, x + 10, y - 23, x + 10, y + 23);
  // Le disque de prise, à la couleur de l'emplacement.
  if (Instrument(genre)) {
    RemplirEllipse(canevas, remplissagePlein, couleur, x - 5, y - 5, x + 5, y + 5);
    TracerEllipse(canevas, argent, styleTraitPlein, x - 5, y - 5, x + 5, y + 5, 1);
  }
  // Le choix se voit à un épais contour bleu.
  if (choisi)
    Contour(canevas, 3, bleu, Autour(x, y, 25));
  else
    Contour(canevas, 1, gris, r);
}

void SourisPanneauOutils(TdonneesCommunes& c, int x, int y, int clic) {
  const bool appui = clic == 1;
  // Un appui pendant que la note est ouverte ne fait que la fermer.
  if (appui && appelsFenetre.InfoAffichee && appelsFenetre.InfoAffichee()) {
    if (appelsFenetre.FermerInfo) appelsFenetre.FermerInfo();
    return;
  }
  LireOutilActif(c);
  Tzone* zone = c.zoneFigureEnonce;
  auto main = [&] {
    if (c.ZoneOutilsDessin) c.ZoneOutilsDessin->DefinirCurseur(crMain);
    return appui;
  };
  // Un genre permis, cliqué, devient celui de l'outil actif.
  for (int i = typeOutilRange; i <= typeOutilRapporteur; ++i)
    if ((i == typeOutilRange || c.outilsPermis.Contient(i)) && DansRectangle(x, y, c.rectsTypesOutil[i])) {
      if (main() && zone) {
        zone->outils[c.outilActif].genre = uint8_t(i);
        RepeindrePanneau(c);
        RafraichirZone(zone);
      }
      return;
    }
  // Un emplacement cliqué devient l'outil actif.
  for (int k = 1; k <= c.nbOutils; ++k)
    if (DansRectangle(x, y, c.rectsSlotsOutil[k])) {
      if (main()) {
        c.outilActif = k;
        RepeindrePanneau(c);
      }
      return;
    }
  const bool lies = zone && zone->rayonsLies;
  if (zone && !lies && DansRectangle(x, y, c.rectOui)) {
    // « Oui » : tous les outils prennent le rayon de l'outil actif.
    if (main()) {
      zone->rayonsLies = true;
      const double rayon = zone->outils[c.outilActif].rayon;
      for (int k = 1; k <= c.nbOutils; ++k) zone->outils[k].rayon = rayon;
      RepeindrePanneau(c);
      RafraichirZone(zone);
    }
  } else if (lies && DansRectangle(x, y, c.rectNon)) {
    // « Non » : chaque outil garde désormais son propre rayon.
    if (main()) {
      zone->rayonsLies = false;
      RepeindrePanneau(c);
    }
  } else if (DansRectangle(x, y, c.rectInformations)) {
    // La note sur les outils de tracé.
    if (main() && appelsFenetre.AfficherInfo) appelsFenetre.AfficherInfo(infoOutils);
  } else if (c.ZoneOutilsDessin) {
    // Hors de tout bouton : le pointeur ordinaire.
    c.ZoneOutilsDessin->DefinirCurseur(crDefaut);
  }
}

void AfficherPanneauOutils(TdonneesCommunes& c) {
  if (!c.PanelOutilsDessin) return;
  const bool visible = !c.outilsImposes && NbOutilsZone(c.zoneFigureEnonce) >= 1;
  // La boîte garde l'image de sa dernière peinture, faite pour l'exercice ou
  // la question d'avant : montrée, elle se peint d'après les emplacements de
  // la figure ouverte.
  if (visible && c.ZoneOutilsDessin) c.ZoneOutilsDessin->Invalider();
  c.PanelOutilsDessin->DefinirVisible(visible);
}

void MasquerPanneauOutils(TdonneesCommunes& c) {
  if (c.PanelOutilsDessin) c.PanelOutilsDessin->Cacher();
}

void LibererOutils(TdonneesCommunes& c) { c.outilsImposes = false; }

void SauverOutils(TdonneesCommunes& c) {
  const Tzone* zone = c.zoneFigureEnonce;
  if (!zone) return;
  c.nbOutilsSauves = NbOutilsZone(zone);
  for (int k = 1; k <= c.nbOutilsSauves; ++k) c.sauvegardeOutils[k] = zone->outils[k];
  c.rayonsLiesSauves = zone->rayonsLies;
}

void RestaurerOutils(TdonneesCommunes& c) {
  Tzone* zone = c.zoneFigureEnonce;
  if (!zone) return;
  zone->nbOutils = std::clamp(c.nbOutilsSauves, 0, nbMaxOutils);
  for (int k = 1; k <= zone->nbOutils; ++k) zone->outils[k] = c.sauvegardeOutils[k];
  zone->rayonsLies = c.rayonsLiesSauves;
}

void ImposerOutil(TdonneesCommunes& c, int genre1) { Imposer(c, {genre1}); }

void ImposerDeuxOutils(TdonneesCommunes& c, int genre1, int genre2) { Imposer(c, {genre1, genre2}); }

void ImposerTroisOutils(TdonneesCommunes& c, int genre1, int genre2, int genre3) {
  Imposer(c, {genre1, genre2, genre3});
}
