// Diagrammes statistiques : lecture des deux textes, disposition sur la zone,
// poignées et leur glisser, peinture.
#include "page_engine/diagrammes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "page_engine/cadres.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/tableaux.h"
#include "page_engine/peinture.h"
#include "page_engine/primitives.h"
#include "page_engine/souris.h"
#include "platform/controles.h"

namespace {

// Handles have their own colour, distinct from the two greys of the scale. The category colours
// below are indexed from 0 whereas categories count from 1, hence the shift by one in
// AjouterDiagramme.
constexpr TCouleur couleurPoignee = clBleu;
constexpr TCouleur grisClair{0xE0E0E0};
constexpr TCouleur grisEchelle{0x808080};
constexpr TCouleur couleursCategories[nbMaxCategories] = {TCouleur(0x80FFFF), TCouleur(0xE0FFE0),
                                                          TCouleur(0xFF00FF), TCouleur(0xE0E0E0),
                                                          TCouleur(0xFFFF00), TCouleur(0xFFC0FF)};
// Portée d'une poignée, en pixels, de chaque côté.
constexpr double porteePoignee = 7;
// Écart admis, en degrés, au-delà de l'intervalle permis d'une limite tirée.
constexpr int margeSecteur = 3;
// Les textes se lisent sur des positions d'un octet.
constexpr std::size_t longueurMaxEtiquettes = 255;

// Types with a table count as bar charts too: their bars carry the handles, and their circle
// merely follows the values. Layout, dragging and painting branch on this test.
bool Barres(int type) {
  return type == diagrammeBarres || type == diagrammeTableauSemiCirculaire || type == diagrammeTableauCirculaire ||
         type == diagrammeHistogramme;
}
bool Secteurs(int type) { return type == diagrammeCirculaire || type == diagrammeSemiCirculaire; }
bool AvecTableau(int type) {
  return type == diagrammeTableauSemiCirculaire || type == diagrammeTableauCirculaire;
}
// L'angle que couvrent les secteurs d'un diagramme circulaire ou semi-circulaire.
int AngleSecteurs(int type) { return type == diagrammeSemiCirculaire ? 180 : 360; }

// Le champ qui commence en i, jusqu'à la prochaine « \ » ou jusqu'à la fin ; i
// passe après la « \ ». Au-delà de la fin : vide.
std::string Champ(const std::string& s, std::size_t& i) {
  // After the last field i stands one past the end of the text, so this test must come before any
  // search or cut. With "3\5", the calls give "3" (i = 2), "5" (i = 4), then empty fields.
  if (i >= s.size()) return {};
  const std::size_t p = s.find('\\', i);
  const std::size_t fin = p == std::string::npos ? s.size() : p;
  std::string r = s.substr(i, fin - i);
  i = fin + 1;
  return r;
}

int Valeur(const std::string& champ) { return ArrondiEntier(TexteEnReel(champ)); }

// Lit les valeurs ; faux pour un secteur négatif.
bool LireValeurs(TobjetDiagramme& d, const std::string& texte) {
  // Needs the type and the number of categories already set in d. For sectors the values are
  // angles in degrees, for the other types they are bar heights.
  const std::string s = Court(texte);
  const int n = d.nbCategories;
  std::size_t i = 0;
  for (int k = 1; k < n; ++k) d.valeurs[k] = Valeur(Champ(s, i));
  if (!Secteurs(d.typeDiagramme)) {
    // The last bar takes the whole rest of the text, without stopping at a separator. The test on
    // i avoids a cut beyond the end, which would throw when the text holds too few fields.
    d.valeurs[n] = Valeur(i < s.size() ? s.substr(i) : std::string());
    return true;
  }
  // Le dernier secteur complète le tour (le demi-tour) ; la suite du texte est ignorée.
  const long long reste = AngleSecteurs(d.typeDiagramme) - (long long)SommeValeurs(d, n - 1);
  // For a full circle, 90 and 120 leave 360 − 210 = 150 for the last sector; 200 and 170 go past
  // the full turn and the text is refused.
  if (reste < 0) return false;
  d.valeurs[n] = int(reste);
  // The remainder alone does not reveal a negative sector: 400 and −100 leave 60, yet the second
  // value must be refused. A zero sector is accepted.
  for (int k = 1; k <= n; ++k)
    if (d.valeurs[k] < 0) return false;
  return true;
}

// Entry 0 of the names is the title of the vertical axis, and the categories start at 1. Needs the
// type and the number of categories, which decide how the text is split.
void LireEtiquettes(TobjetDiagramme& d, const std::string& texte) {
  const std::string s = texte.substr(0, longueurMaxEtiquettes);
  std::size_t i = 0;
  // A histogram has no names per category: its four fields are the two axis titles, then the start
  // and the end of the first class, from which Legende derives the other bounds.
  if (d.typeDiagramme == diagrammeHistogramme) {
    d.nomsCategories[0] = Champ(s, i);
    d.nomsCategories[1] = Champ(s, i);
    d.debutClasses = TexteEnReel(Champ(s, i));
    d.finPremiereClasse = TexteEnReel(Champ(s, i));
    return;
  }
  const int n = d.nbCategories;
  for (int k = 1; k < n; ++k) d.nomsCategories[k] = Champ(s, i);
  // A separator after the last name announces an axis title. With two categories,
  // "Rouge\Vert\Nombre" gives the title "Nombre", while "Rouge\Vert" falls back on "Effectif".
  const std::size_t p = i < s.size() ? s.find('\\', i) : std::string::npos;
  if (p == std::string::npos) {
    d.nomsCategories[n] = Champ(s, i);
    d.nomsCategories[0] = "Effectif";
  } else {
    d.nomsCategories[n] = s.substr(i, p - i);
    // The title is the whole rest of the text, any further separators included.
    d.nomsCategories[0] = s.substr(p + 1);
  }
}

// Les largeurs qui suivent sont comptées pour d'autres polices que les
// nôtres ; là où nos textes n'y tiennent pas avec la marge des cadres, elles
// grandissent (la valeur d'origine à côté).
// L'axe des barres : 20 pixels du bord ; deux de plus, pour que « 20 », à sa
// gauche, ne touche pas le cadre de la figure.
constexpr double xAxeBarres = 22;
// La case de légende : 33 pixels ; celle des secteurs, qui tient l'angle
// (« 120° »), 40.
constexpr double largeurCaseLegende = 33;
constexpr double largeurCaseLegendeSecteurs = 40;
// La colonne des titres du tableau, de 80 pixels à gauche de l'axe à 25 à sa
// droite ; 29, pour « Angle à 1° près ».
constexpr double debutTableau = 80;
constexpr double finTitresTableau = 29;

// Légende, barres ou secteurs, cercle et tableau, d'après la taille de la zone.
void Disposer(TobjetDiagramme& d, double L, double H) {
  // Fills in the fixed geometry from the size of the zone and the type. CalculerDiagramme then
  // places handles and limits on it, so this must run first; dragging a handle does not call for a
  // new layout.
  const int n = d.nbCategories;
  const int type = d.typeDiagramme;
  const double x1 = AvecTableau(type) ? L / 2 : 5;
  // From four categories on, the entries fill two columns from left to right and then down: entry
  // 3 is in the left column, second row, at y = 5 + 25 = 30.
  const bool deuxColonnes = n >= 4;
  for (int i = 1; i <= n; ++i) {
    const int colonne = deuxColonnes ? (i - 1) % 2 : 0;
    const int rang = deuxColonnes ? (i - 1) / 2 : i - 1;
    d.xLegende[i] = colonne == 0 ? x1 : x1 + (L - x1) / 2;
    d.yLegende[i] = 5 + 25 * rang;
    d.xFinLegende[i] = d.xLegende[i] + (Secteurs(type) ? largeurCaseLegendeSecteurs : largeurCaseLegende);
    d.yFinLegende[i] = d.yLegende[i] + 20;
    d.yTexteLegende[i] = d.yLegende[i] + 2;
    d.xTexteLegende[i] = d.xFinLegende[i] + 3;
  }
  // The last entry lies in the lowest row, even when that row is half filled. Four categories make
  // two rows, so the legend ends at 30 + 20 = 50.
  const double basLegende = d.yLegende[n] + 20;

  if (Barres(type)) {
    d.xOrigine = AvecTableau(type) ? L / 2 : xAxeBarres;
    // Bars are centred at i steps from the axis, and dividing by n + 1 keeps one step free after
    // the last centre. With L = 400 and four plain bars, the step is (400 − 22) / 5 = 75.6 pixels.
    d.pas = (L - d.xOrigine) / (n + 1);
    // Half a step on each side makes neighbouring classes of a histogram touch; other bars are 16
    // pixels wide whatever the step.
    d.demiLargeur = type == diagrammeHistogramme ? d.pas / 2 : 8;
    // The room kept under the axis depends on what is written there: class bounds and a title for
    // a histogram, the three rows of the table for the types that have one.
    d.yOrigine = type == diagrammeBarres ? H - 10 : type == diagrammeHistogramme ? H - 40 : H - 100;
    // A histogram has no coloured legend above it, so its scale takes the height that the others
    // leave to the legend. A low zone can make the scale zero or negative, a case DeplacerPoignee
    // tests.
    d.echelle = type == diagrammeHistogramme ? (d.yOrigine - 25) / valeurMaxBarre
                                             : (d.yOrigine - basLegende - 25) / valeurMaxBarre;
  }
  if (AvecTableau(type)) {
    // The circle lies left of the axis with 50 pixels free on either side: for L = 500 the axis is
    // at 250, the radius is 75 and the circle runs from 50 to 200.
    const double r = ArrondiEntier((d.xOrigine - 100) / 2);
    const double t = type == diagrammeTableauCirculaire ? 77 : 127;
    d.gaucheCercle = 50;
    d.hautCercle = t;
    d.droiteCercle = 50 + 2 * r;
    d.basCercle = t + 2 * r;
    d.xCentreCercle = 50 + r - 1;
    d.yCentreCercle = t + r;
    d.rayonCercle = r;
    d.angleTotal = type == diagrammeTableauCirculaire ? 360 : 180;
    // Limit 0 is the right end of the horizontal radius, at angle 0. It is set here because
    // CalculerDiagramme computes limits from 1 on.
    d.xLimites[0] = 50 + 2 * r;
    d.yLimites[0] = t + r;
    // Entry 0 holds the row height, not a position; the four horizontal lines are entries 1 to 4.
    d.yTableau[0] = 25;
    for (int k = 1; k <= 4; ++k) d.yTableau[k] = d.yOrigine + 10 + (k - 1) * d.yTableau[0];
    for (int k = 1; k <= 3; ++k) d.yTexteTableau[k] = d.yTableau[k] + 5;
    d.xTableau[0] = d.xOrigine - debutTableau;
    d.xTableau[1] = d.xOrigine + finTitresTableau;
    // Category i sits between lines i and i + 1, 40 pixels apart. The total comes after them in a
    // wider column, closed by line n + 2.
    for (int k = 2; k <= n + 1; ++k) d.xTableau[k] = d.xTableau[k - 1] + 40;
    d.xTableau[n + 2] = d.xTableau[n + 1] + 45;
  }
  if (Secteurs(type)) {
    // For sectors, the origin is the centre of the circle and the step is its radius. With H = 300
    // and a legend ending at 50, the centre is at 175 and the radius is 110.
    d.xOrigine = L / 2;
    d.yOrigine = (H + basLegende) / 2;
    d.pas = H - d.yOrigine - 15;
    if (type == diagrammeSemiCirculaire) {
      d.yOrigine += 50;
      // The half disc lies above its centre, so the radius may exceed the room below. In the same
      // zone the centre goes down to 225 and the radius becomes 300 − 225 − 15 + 80 = 140, with
      // the top at 85.
      d.pas = H - d.yOrigine - 15 + 80;
    }
    d.gaucheCercle = d.xOrigine - d.pas;
    d.droiteCercle = d.xOrigine + d.pas;
    d.hautCercle = d.yOrigine - d.pas;
    d.basCercle = d.yOrigine + d.pas;
  }
}

// Le curseur de la boîte selon la poignée sous le pointeur.
void SuivrePointeur(Tzone* zone, const TobjetDiagramme& d, int px, int py) {
  if (!zone->boite) return;
  int curseur = crDefaut;
  // The cursor shows how the handle can move: a bar goes up and down, a sector limit follows the
  // circle in any direction.
  if (PoigneeSousPoint(d, px, py) != 0) curseur = Secteurs(d.typeDiagramme) ? crCroix : crTailleNS;
  zone->boite->DefinirCurseur(curseur);
}

// ---------------------------------------------------------------- peinture

void Ecrire(Tzone* zone, Tcanevas& canevas, const std::string& texte, double x, double y) {
  EcrireTextePixel(zone, canevas, texte, x, y);
}

// Décalage qui centre à peu près un petit nombre dans sa case.
double Decalage(const std::string& texte, double un, double deux, double plus) {
  return texte.size() <= 1 ? un : texte.size() == 2 ? deux : plus;
}

void Poignee(Tcanevas& canevas, double x, double y) { RemplirRectangle(canevas, couleurPoignee, x - 2, y - 2, x + 2, y + 2); }

void EcrireCelluleDiagramme(Tzone* zone, Tcanevas& canevas, const TobjetDiagramme& d, int colonne, int ligne,
                            const std::string& texte) {
  // Each character beyond the first moves the start 4 pixels left, which keeps the text roughly
  // centred: one character starts at 17, three at 9. The length is counted in bytes.
  double x = d.xTableau[colonne] + 17 - 4 * (double(texte.size()) - 1);
  // The total column is 45 pixels wide instead of 40, so its centre is about 2 pixels further.
  if (colonne == d.nbCategories + 1) x += 2;
  Ecrire(zone, canevas, texte, x, d.yTexteTableau[ligne]);
}

void Legende(Tzone* zone, Tcanevas& canevas, const TobjetDiagramme& d) {
  const int n = d.nbCategories;
  if (d.typeDiagramme == diagrammeHistogramme) {
    Ecrire(zone, canevas, d.nomsCategories[1], d.xOrigine + 10, d.yOrigine + 20);
    // n classes have n + 1 bounds, derived from the first class alone: from 0 to 10 with three
    // classes gives 0, 10, 20, 30. The abscissa matches that of the vertical lines in
    // EchelleEtBarres.
    for (int g = 0; g <= n; ++g) {
      const std::string borne = ReelEnTexte(d.debutClasses + g * (d.finPremiereClasse - d.debutClasses));
      Ecrire(zone, canevas, borne, d.xOrigine + (g + 1) * d.pas - d.demiLargeur - Decalage(borne, 4, 8, 12),
             d.yOrigine + 4);
    }
    return;
  }
  for (int i = 1; i <= n; ++i) {
    TracerRectangleEncadre(canevas, d.couleurs[i], clNoir, d.xLegende[i], d.yLegende[i], d.xFinLegende[i],
                           d.yFinLegende[i]);
    Ecrire(zone, canevas, d.nomsCategories[i], d.xTexteLegende[i] + 2, d.yTexteLegende[i]);
    if (Secteurs(d.typeDiagramme)) {
      // L'angle au milieu de sa case.
      const std::string angle = ReelEnTexte(d.valeurs[i]) + "°";
      const double largeur = LongueurLigne(angle, 11, 11);
      Ecrire(zone, canevas, angle, (d.xLegende[i] + d.xFinLegende[i] - largeur) / 2, d.yTexteLegende[i]);
    }
  }
}

// Painted from back to front: light lines, darker ones over every fifth, axes, bars, then handles.
// Bars drawn earlier would be crossed by the scale.
void EchelleEtBarres(Tzone* zone, Tcanevas& canevas, const TobjetDiagramme& d, bool verrouille) {
  const int n = d.nbCategories;
  const double droite = zone->largeur - 5;
  const double xo = d.xOrigine, yo = d.yOrigine, e = d.echelle;
  // The axis goes 5 pixels beyond the highest graduation; the bound lines of a histogram stop at
  // the same height.
  const double hautAxe = yo - valeurMaxBarre * e - 5;
  for (int i = 1; i <= valeurMaxBarre; ++i) TracerTrait(canevas, grisClair, xo, yo - i * e, droite, yo - i * e);
  for (int i = 5; i <= valeurMaxBarre; i += 5) TracerTrait(canevas, grisEchelle, xo, yo - i * e, droite, yo - i * e);
  if (d.typeDiagramme == diagrammeHistogramme)
    for (int g = 0; g <= n; ++g) {
      const double x = xo + g * d.pas + d.demiLargeur;
      TracerTrait(canevas, grisEchelle, x, yo, x, hautAxe);
    }
  TracerTrait(canevas, clNoir, xo, yo, droite, yo);
  TracerTrait(canevas, clNoir, xo, yo, xo, hautAxe);
  Ecrire(zone, canevas, d.nomsCategories[0], xo + 2, yo - valeurMaxBarre * e - 18);
  // The label 5 has one digit and starts closer to the axis; the others have more and start 7
  // pixels further left.
  for (int i = 5; i <= valeurMaxBarre; i += 5)
    Ecrire(zone, canevas, ReelEnTexte(i), i == 5 ? xo - 10 : xo - 17, yo - i * e - 15 / 2.0);
  for (int i = 1; i <= n; ++i)
    TracerRectangleEncadre(canevas, d.couleurs[i], clNoir, d.xPoignees[i] - d.demiLargeur, d.yPoignees[i],
                           d.xPoignees[i] + d.demiLargeur, yo);
  // A locked chart shows no handles, in agreement with SourisDiagramme, which ignores the mouse on
  // it.
  if (!verrouille)
    for (int i = 1; i <= n; ++i) Poignee(canevas, d.xPoignees[i], d.yPoignees[i]);
}

// Le tableau des effectifs et des angles, et le cercle de ces angles.
void TableauEtCercle(Tzone* zone, Tcanevas& canevas, const TobjetDiagramme& d) {
  const int n = d.nbCategories;
  // With a zero total CalculerDiagramme leaves angles and limits as they were. Drawing here would
  // show those of earlier values.
  if (d.total == 0) return;
  for (int k = 1; k <= 4; ++k) TracerTrait(canevas, clNoir, d.xTableau[0], d.yTableau[k], d.xTableau[n + 2], d.yTableau[k]);
  for (int k = 0; k <= n + 2; ++k) TracerTrait(canevas, clNoir, d.xTableau[k], d.yTableau[1], d.xTableau[k], d.yTableau[4]);
  // Les titres des lignes, au milieu de leur colonne élargie de 4 pixels :
  // 24 et 28 pixels de son bord, à l'origine.
  Ecrire(zone, canevas, "Catégorie", d.xTableau[0] + 26, d.yTexteTableau[1]);
  Ecrire(zone, canevas, "Effectif", d.xTableau[0] + 30, d.yTexteTableau[2]);
  Ecrire(zone, canevas, "Angle à 1° près", d.xTableau[0] + 7, d.yTexteTableau[3]);
  Ecrire(zone, canevas, "Total", d.xTableau[n + 1] + 7, d.yTexteTableau[1]);
  EcrireCelluleDiagramme(zone, canevas, d, n + 1, 2, ReelEnTexte(d.total));
  Ecrire(zone, canevas, ReelEnTexte(d.angleTotal) + "°", d.xTableau[n + 1] + 9, d.yTexteTableau[3]);
  for (int i = 1; i <= n; ++i) {
    EcrireCelluleDiagramme(zone, canevas, d, i, 1, ReelEnTexte(i));
    EcrireCelluleDiagramme(zone, canevas, d, i, 2, ReelEnTexte(d.valeurs[i]));
    EcrireCelluleDiagramme(zone, canevas, d, i, 3, ReelEnTexte(d.angles[i]) + "°");
  }
  // Padded on the left to at least three characters: 7 becomes two spaces and 7, while 120 stays
  // as it is.
  std::string total = ReelEnTexte(d.total);
  if (total.size() < 3) total.insert(0, 3 - total.size(), ' ');
  Ecrire(zone, canevas, "$f* $F" + ReelEnTexte(d.angleTotal) + ";" + total + ";", d.xTableau[n + 2] + 5,
         d.yTableau[3] - 9);

  // Category i lies between limits i − 1 and i. The fills come before the radii and the outline,
  // which would otherwise be partly covered.
  for (int i = 1; i <= n; ++i)
    if (d.valeurs[i] != 0)
      RemplirSecteur(canevas, remplissagePlein, d.couleurs[i], d.gaucheCercle, d.hautCercle, d.droiteCercle,
                     d.basCercle, d.xLimites[i - 1], d.yLimites[i - 1], d.xLimites[i], d.yLimites[i]);
  for (int k = 0; k <= n; ++k)
    TracerTrait(canevas, clNoir, d.xCentreCercle, d.yCentreCercle, d.xLimites[k], d.yLimites[k]);
  // The half circle is outlined from the right end of its diameter to the left end; the radii to
  // limits 0 and n, drawn just above, close it.
  if (d.typeDiagramme == diagrammeTableauCirculaire)
    TracerEllipse(canevas, clNoir, styleTraitPlein, d.gaucheCercle, d.hautCercle, d.droiteCercle, d.basCercle, 1);
  else
    TracerArc(canevas, clNoir, styleTraitPlein, d.gaucheCercle, d.hautCercle, d.droiteCercle, d.basCercle,
              d.droiteCercle, d.yCentreCercle, d.gaucheCercle, d.yCentreCercle, 1);
}

void DessinerSecteurs(Tcanevas& canevas, const TobjetDiagramme& d, bool verrouille) {
  const int n = d.nbCategories;
  // Un secteur nul tracerait, bords confondus, le disque entier.
  for (int i = 1; i <= n; ++i)
    if (d.valeurs[i] != 0)
      RemplirSecteur(canevas, remplissagePlein, d.couleurs[i], d.gaucheCercle, d.hautCercle, d.droiteCercle,
                     d.basCercle, d.xPoignees[i - 1], d.yPoignees[i - 1], d.xPoignees[i], d.yPoignees[i]);
  const bool demi = d.typeDiagramme == diagrammeSemiCirculaire;
  // The half disc needs radius n, at 180°, to complete its base. In a full circle, radius n falls
  // on radius 0 and is left out.
  for (int k = 0; k <= (demi ? n : n - 1); ++k)
    TracerTrait(canevas, clNoir, d.xOrigine, d.yOrigine, d.xPoignees[k], d.yPoignees[k]);
  if (demi)
    TracerArc(canevas, clNoir, styleTraitPlein, d.gaucheCercle, d.hautCercle, d.droiteCercle, d.basCercle,
              d.droiteCercle, d.yOrigine, d.gaucheCercle, d.yOrigine, 1);
  else
    TracerEllipse(canevas, clNoir, styleTraitPlein, d.gaucheCercle, d.hautCercle, d.droiteCercle, d.basCercle, 1);
  // The handles drawn are the inner limits, the same ones that PoigneeSousPoint accepts. The two
  // ends stay fixed, so a single sector has no handle.
  if (!verrouille)
    for (int k = 1; k < n; ++k) Poignee(canevas, d.xPoignees[k], d.yPoignees[k]);
}

}  // namespace

void AjouterDiagramme(Tzone* zone, int nbCategories, const std::string& valeurs, const std::string& etiquettes,
                      int typeDiagramme, bool verrouille) {
  if (!zone || typeDiagramme < diagrammeBarres || typeDiagramme > diagrammeHistogramme) return;
  // The values are read into a local diagram first, so that a refused text leaves the zone without
  // a half-built object.
  TobjetDiagramme lu;
  lu.nbCategories = std::clamp(nbCategories, 1, nbMaxCategories);
  lu.typeDiagramme = typeDiagramme;
  if (!LireValeurs(lu, valeurs)) return;
  Tobjet* o = AjouterObjet(zone, "Diagramme", genreDiagramme);
  if (!o || !o->diagramme) return;
  TobjetDiagramme& d = *o->diagramme;
  // The copy replaces the whole diagram, so colours, labels and layout must be set after it. Then
  // the order matters again: Disposer gives the origin, step and scale that CalculerDiagramme
  // uses.
  d = lu;
  d.poigneeChoisie = 0;
  for (int i = 1; i <= nbMaxCategories; ++i) d.couleurs[i] = couleursCategories[i - 1];
  o->verrouille = verrouille;
  LireEtiquettes(d, etiquettes);
  Disposer(d, zone->largeur, zone->hauteur);
  CalculerDiagramme(d);
  // The zone remembers one diagram, the latest added: painting and mouse handling find it through
  // ObjetDiagramme.
  zone->objetDiagramme = zone->nbObjets;
}

// The remembered index is checked again on each call, kind and content included, so a caller that
// gets a non-null object can use its diagram directly.
Tobjet* ObjetDiagramme(const Tzone* zone) {
  if (!zone) return nullptr;
  Tobjet* o = Objet(zone, zone->objetDiagramme);
  return o && o->genre == genreDiagramme && o->diagramme ? o : nullptr;
}

// Adds values 1 to k, so k = 0 gives 0, and a k beyond the table stops at its end. The sum is made
// on a wider integer and then brought back into the range of int, so large values cannot overflow.
int SommeValeurs(const TobjetDiagramme& diagramme, int k) {
  long long somme = 0;
  for (int i = 1; i <= std::min(k, nbMaxCategories); ++i) somme += diagramme.valeurs[i];
  return int(std::clamp<long long>(somme, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// To be called again after any change of values, since handles, total, angles and limits derive
// from them. It relies on the layout made by Disposer and leaves it untouched.
void CalculerDiagramme(TobjetDiagramme& d) {
  const int n = std::clamp(d.nbCategories, 0, nbMaxCategories);
  d.total = SommeValeurs(d, n);
  if (Secteurs(d.typeDiagramme)) {
    for (int i = 0; i <= n; ++i) {
      // Handle i stands at the sum of the first i angles: 90, 120 and 150 put the handles at 0°,
      // 90°, 210° and 360°. The y term is subtracted because pixels count downwards.
      const double s = SommeValeurs(d, i);
      d.xPoignees[i] = d.xOrigine + d.pas * CosDegres(s);
      d.yPoignees[i] = d.yOrigine - d.pas * SinDegres(s);
    }
    return;
  }
  for (int i = 1; i <= n; ++i) {
    // The handle of a bar is the middle of its top edge, which EchelleEtBarres also uses to draw
    // the bar.
    d.xPoignees[i] = d.xOrigine + i * d.pas;
    d.yPoignees[i] = d.yOrigine - d.valeurs[i] * d.echelle;
  }
  if (AvecTableau(d.typeDiagramme) && d.total != 0) {
    for (int i = 1; i <= n; ++i) {
      // Limites sur les sommes exactes ; angles écrits arrondis chacun à part.
      const double a = SommeValeurs(d, i) * d.angleTotal / d.total;
      d.xLimites[i] = d.xCentreCercle + d.rayonCercle * CosDegres(a);
      d.yLimites[i] = d.yCentreCercle - d.rayonCercle * SinDegres(a);
      // The written angles may therefore not add up to the full turn: values 1, 1 and 5 give 51,
      // 51 and 257, that is 359. In the usual rounding mode a half goes to the even number: 1 out
      // of 16 gives 22.5, written 22.
      d.angles[i] = std::nearbyint(d.valeurs[i] * d.angleTotal / d.total);
    }
  }
}

// Returns the number of the handle, or 0 for none. Where the reach of two handles overlaps, the
// lower number wins.
int PoigneeSousPoint(const TobjetDiagramme& d, double px, double py) {
  const int n = std::clamp(d.nbCategories, 0, nbMaxCategories);
  const int dernier = Secteurs(d.typeDiagramme) ? n - 1 : Barres(d.typeDiagramme) ? n : 0;
  for (int i = 1; i <= dernier; ++i)
    if (std::fabs(px - d.xPoignees[i]) < porteePoignee && std::fabs(py - d.yPoignees[i]) < porteePoignee) return i;
  return 0;
}

// Moves the chosen handle towards the pointer and returns true only if a value changed, which lets
// the caller repaint only when needed. With no handle chosen, k is 0 and nothing happens.
bool DeplacerPoignee(TobjetDiagramme& d, double px, double py) {
  const int k = d.poigneeChoisie;
  const int n = std::clamp(d.nbCategories, 0, nbMaxCategories);
  if (Barres(d.typeDiagramme)) {
    // Une échelle nulle ou renversée ne se divise pas : la barre ne bouge plus.
    if (k < 1 || k > n || !(d.echelle > 0)) return false;
    // Inverse of the placing in CalculerDiagramme: with the axis at 290 and 10 pixels per unit, a
    // pointer at 243 gives 4.7, so 5. Beyond the scale, the bar stops at 0 or at the maximum.
    const int v = std::clamp(ArrondiEntier((d.yOrigine - py) / d.echelle), 0, valeurMaxBarre);
    if (v == d.valeurs[k]) return false;
    d.valeurs[k] = v;
    CalculerDiagramme(d);
    return true;
  }
  if (!Secteurs(d.typeDiagramme) || k < 1 || k >= n) return false;
  double ux = px - d.xOrigine, uy = d.yOrigine - py;
  // A pointer exactly on the centre gives no direction, so the limit stays where it is.
  if (!Normaliser(ux, uy)) return false;
  int g = ArrondiEntier(AngleDegres(ux, uy));
  // The limit moves between its two neighbours, keeping the minimum angle on both sides. With 90,
  // 120 and 150, limit 1 stays between that minimum and 210 less that minimum.
  const int bas = k == 1 ? angleMinSecteur : SommeValeurs(d, k - 1) + angleMinSecteur;
  const int haut = (k + 1 == n ? AngleSecteurs(d.typeDiagramme) : SommeValeurs(d, k + 1)) - angleMinSecteur;
  // Slightly outside, the limit sticks to its bound; further out the move is ignored, otherwise a
  // distant direction would pull the limit to a bound. Refusing bas ≥ haut also keeps the clamp
  // below valid.
  if (bas >= haut || g < bas - margeSecteur || g > haut + margeSecteur) return false;
  g = std::clamp(g, bas, haut);
  const int ecart = g - SommeValeurs(d, k);
  if (ecart == 0) return false;
  // What one sector gains the next one loses, so the turn stays complete and the other limits do
  // not move: taking limit 1 from 90 to 100 turns 90, 120, 150 into 100, 110, 150.
  d.valeurs[k] += ecart;
  d.valeurs[k + 1] -= ecart;
  CalculerDiagramme(d);
  return true;
}

void DessinerDiagramme(Tzone* zone) {
  if (zone && zone->boite) DessinerDiagramme(zone, zone->boite->Canevas());
}

void DessinerDiagramme(Tzone* zone, Tcanevas& canevas) {
  const Tobjet* o = ObjetDiagramme(zone);
  // A hidden or undefined object is not painted at all, legend included.
  if (!o || !o->visible || o->indefini) return;
  const TobjetDiagramme& d = *o->diagramme;
  Legende(zone, canevas, d);
  if (Barres(d.typeDiagramme)) {
    EchelleEtBarres(zone, canevas, d, o->verrouille);
    if (AvecTableau(d.typeDiagramme)) TableauEtCercle(zone, canevas, d);
  } else if (Secteurs(d.typeDiagramme)) {
    DessinerSecteurs(canevas, d, o->verrouille);
  }
}

// One drag goes through three actions: pressing chooses the handle, moving changes the values,
// releasing applies the last position and lets go. The choice is kept in the diagram between
// calls.
void SourisDiagramme(Tzone* zone, int px, int py, int action) {
  Tobjet* o = ObjetDiagramme(zone);
  if (!o || !o->visible || o->verrouille) return;
  TobjetDiagramme& d = *o->diagramme;
  switch (action) {
    case sourisBas:
      // Pressing away from the handles stores 0, which makes the following moves change nothing.
      d.poigneeChoisie = PoigneeSousPoint(d, px, py);
      SuivrePointeur(zone, d, px, py);
      break;
    case sourisDeplace:
      if (DeplacerPoignee(d, px, py)) RafraichirZone(zone);
      // During a drag the cursor keeps its shape even if the pointer leaves the handle; it is
      // updated when no handle is held.
      if (d.poigneeChoisie == 0) SuivrePointeur(zone, d, px, py);
      break;
    case sourisHaut:
      // The final position must be applied before the choice is cleared, because DeplacerPoignee
      // reads it.
      if (DeplacerPoignee(d, px, py)) RafraichirZone(zone);
      d.poigneeChoisie = 0;
      SuivrePointeur(zone, d, px, py);
      break;
    default:
      break;
  }
}
