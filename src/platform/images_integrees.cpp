// Images intégrées : toutes dessinées ici au QPainter (lissées : ce sont des
// illustrations, pas des figures), chacune au premier usage puis gardée.
#include "platform/images_integrees.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

#include "platform/interne.h"

namespace {

// Couleurs des fonds sur lesquels les images sont posées : une image « sans
// fond » a, tout autour de son dessin, exactement la couleur de ce fond.
constexpr TCouleur couleurFondAccueil{0xFF00CC};
// Of the images in the table below, the calculator alone stands on this colour. Dessiner fills the
// whole image with the row's background first, so the pixels a drawing function leaves alone keep
// exactly the colour of the page.
constexpr TCouleur couleurFondEnonce{0xE0F7FF};
// Background of the verdict vignettes: it shows outside their rounded frame, and under their
// translucent shadow.
constexpr TCouleur couleurFondSolution{0xFDFEE0};

// Couleurs des pages (celles des onglets), reprises sur les faces des boutons.
const QColor teinteCours(0x00, 0xAA, 0xAD);
// These page colours must stay defined above the images table. The globals of one source file are
// initialised in the order they are written, and the table copies these colours into its faces.
const QColor teinteExercices(0x00, 0x66, 0xB3);
const QColor teinteFiguranime(0x00, 0xB2, 0xF6);
const QColor teinteSommaire(0xCA, 0x00, 0x65);

const QColor violetFonce(70, 0, 110);
const QColor encre(40, 40, 48);

// The literals reach this helper as bytes, so the source must stay encoded in UTF-8 for the
// accents, « » and π to come out right. The words of the button faces, kept as plain char pointers
// in the table, also pass through here when they are drawn.
QString U(const char* texte) { return QString::fromUtf8(texte); }

// The size is in pixels, not points, so the images do not change with the screen's resolution. It
// is rounded to a whole number, since setPixelSize takes an int, and held to at least 1, as Qt
// refuses zero or less. For example 17 * k with k = 0.958 gives 16.29, hence 16 pixels.
QFont Police(const char* famille, qreal px, bool gras = true) {
  QFont f(QString::fromLatin1(famille));
  f.setPixelSize(std::max(1, int(std::lround(px))));
  f.setBold(gras);
  f.setKerning(true);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Measures the advance, that is how far the pen moves along the line, and not the box of the ink.
// The centring functions below use the same measure, so a width tested here agrees with the width
// that is later drawn.
qreal Largeur(const QFont& f, const QString& t) { return QFontMetricsF(f).horizontalAdvance(t); }

// La plus grande taille (de max à min) à laquelle le texte tient dans la largeur.
QFont PoliceAjustee(const char* famille, int max, int min, const QString& t, qreal largeur, bool gras = true) {
  // Goes down one pixel at a time and keeps the first size that fits. The loop stops above min,
  // and min is returned without being measured: with 14 and 9, the sizes 14 to 10 are tried, then
  // 9 is taken even if the text is still too wide. A caller adding a long word has to check that
  // case.
  for (int px = max; px > min; --px) {
    QFont f = Police(famille, px, gras);
    if (Largeur(f, t) <= largeur) return f;
  }
  return Police(famille, min, gras);
}

// Texte centré sur un point (centre de la boîte d'encre des capitales).
void TexteCentre(QPainter& p, QPointF centre, const QString& t, const QFont& f, const QColor& c) {
  // drawText places the baseline, not the middle, so half the height of a capital is added to the
  // centre's y. With capitals 10 pixels high and a centre at 25, the baseline falls at 30. Accents
  // and descending letters go beyond this box and do not move the text.
  QFontMetricsF m(f);
  const qreal x = centre.x() - m.horizontalAdvance(t) / 2;
  const qreal y = centre.y() + m.capHeight() / 2;
  p.setFont(f);
  p.setPen(c);
  p.drawText(QPointF(x, y), t);
}

// Chemin d'un texte centré de la même façon (pour les contours et les ombres).
QPainterPath CheminTexte(QPointF centre, const QString& t, const QFont& f) {
  // Places the text as TexteCentre does, but returns a path. Fraction and Symbole stroke it in
  // dark violet and then fill it in colour, which leaves the outer half of the stroke visible as
  // an outline.
  QFontMetricsF m(f);
  QPainterPath chemin;
  chemin.addText(QPointF(centre.x() - m.horizontalAdvance(t) / 2, centre.y() + m.capHeight() / 2), f, t);
  return chemin;
}

// Texte blanc sur un bouton de couleur : une ombre douce dessous.
void TexteBouton(QPainter& p, QPointF centre, const QString& t, const QFont& f, const QColor& ombre) {
  // The shadow goes first, 1.5 pixels lower, so that the white text covers it except along its
  // lower edge.
  TexteCentre(p, centre + QPointF(0, 1.5), t, f, ombre);
  TexteCentre(p, centre, t, f, Qt::white);
}

// Round ends go past each end point by half the pen's width. Several drawings lay a thin stroke
// over a thicker dark one along the same line: a width of 13 under a width of 11 leaves a border
// of 1 pixel on each side and at the ends.
QPen Crayon(const QColor& c, qreal largeur) { return QPen(c, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Flèche pleine droite, de a vers b.
void Fleche(QPainter& p, QPointF a, QPointF b, qreal epaisseur, qreal tete, const QColor& c) {
  // Works from the unit vector u along the arrow and its perpendicular v, so one piece of code
  // serves every direction. The tip lies on b and the head is tete long and 1.5 times as wide: a
  // head of 9 is 13.5 wide. The pen and brush are left changed for the caller.
  const QPointF d = b - a;
  const qreal n = std::hypot(d.x(), d.y());
  // Two equal points give no direction: leaving here avoids a division by zero.
  if (n <= 0) return;
  const QPointF u = d / n, v(-u.y(), u.x());
  const QPointF base = b - u * tete;
  p.setPen(Crayon(c, epaisseur));
  // The shaft stops one pixel inside the head, not at b. Its round end stays hidden under the head
  // that way, whereas a shaft drawn up to b would blunt the tip.
  p.drawLine(a, base + u * 1.0);
  p.setPen(Crayon(c, 1.5));
  p.setBrush(c);
  p.drawPolygon(QPolygonF({b, base + v * tete * 0.75, base - v * tete * 0.75}));
}

// ---------------------------------------------------------------- boutons de l'accueil

// Bouton en pastille : ombre, dégradé, reflet, mot blanc.
void Pastille(QPainter& p, const QRectF& r, const QColor& clair, const QColor& fonce, const QString& mot,
              const QFont& police, qreal decalageTexte = 0) {
  // A radius of half the height makes the two ends true half circles. The layers then go from back
  // to front: shadow, gradient with its border, reflection, word.
  const qreal rayon = r.height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 0, 90, 110));
  p.drawRoundedRect(r.translated(0, 2), rayon, rayon);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, clair);
  g.setColorAt(1, fonce);
  p.setBrush(g);
  p.setPen(QPen(fonce.darker(140), 1.5));
  p.drawRoundedRect(r, rayon, rayon);
  // Reflet sur la moitié haute.
  const QRectF reflet(r.left() + rayon * 0.6, r.top() + 2, r.width() - rayon * 1.2, r.height() * 0.42);
  // The reflection keeps clear of the rounded ends. On a button of 78 by 24 the radius is 12, so
  // it starts 7.2 pixels from the left, is 63.6 wide and 10.08 high, and fades from top to bottom.
  QLinearGradient gr(reflet.topLeft(), reflet.bottomLeft());
  gr.setColorAt(0, QColor(255, 255, 255, 150));
  gr.setColorAt(1, QColor(255, 255, 255, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(gr);
  p.drawRoundedRect(reflet, reflet.height() / 2, reflet.height() / 2);
  TexteBouton(p, QPointF(r.center().x() + decalageTexte, r.center().y()), mot, police, fonce.darker(170));
}

// Les zones sensibles de l'accueil sont plus étroites que les images :
// le bouton dessiné reste dedans, le reste de l'image garde le fond.
void DessinerAPropos(QPainter& p) {
  // The button ends at x = 80.5 in an image 113 pixels wide; the rest on the right keeps the
  // background. The word may take 78 - 12 = 66 pixels, which leaves 6 on each side inside the
  // rounded ends.
  const QRectF r(2.5, 2.5, 78, 24);
  Pastille(p, r, QColor(110, 200, 255), QColor(20, 110, 220), U("À PROPOS"),
           PoliceAjustee("Liberation Sans", 14, 9, U("À PROPOS"), r.width() - 12));
}

void DessinerContenu(QPainter& p) {
  const QRectF r(2.5, 2.5, 78, 24);
  Pastille(p, r, QColor(90, 230, 200), QColor(0, 150, 130), U("CONTENU"),
           PoliceAjustee("Liberation Sans", 14, 9, U("CONTENU"), r.width() - 12));
}

void DessinerQuitterAccueil(QPainter& p) {
  const QRectF r(2.5, 2.5, 74, 26);
  Pastille(p, r, QColor(255, 120, 110), QColor(210, 30, 40), U("QUITTER"),
           PoliceAjustee("Liberation Sans", 14, 9, U("QUITTER"), r.width() - 14));
}

void DessinerEntrer(QPainter& p) {
  const QRectF r(2.5, 2.5, 124, 56);
  // The word is moved 16 pixels to the left to make room for the white disc. Its centre falls at
  // 64.5 - 16 = 48.5, so its 66 pixels at most end at 81.5, while the disc, centred at 102.5 with
  // a radius of 14, starts at 88.5. Changing one of these numbers means checking the others.
  const QString mot = U("ENTRER");
  Pastille(p, r, QColor(140, 240, 90), QColor(20, 160, 40), mot,
           PoliceAjustee("Liberation Sans", 24, 12, mot, 66), -16);
  // Rond blanc à flèche, à droite.
  const QPointF c(r.right() - 24, r.center().y());
  p.setPen(QPen(QColor(10, 110, 30), 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(c, 14, 14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 160, 40));
  // The three x offsets add up to almost nothing (-4.5 + 8.5 - 4.5), which puts the triangle's
  // centre of gravity on the disc's centre; centred by its width, it would look pushed to the
  // left.
  p.drawPolygon(QPolygonF({c + QPointF(-4.5, -8), c + QPointF(8.5, 0), c + QPointF(-4.5, 8)}));
}

// ---------------------------------------------------------------- titre de l'accueil

// Feuille quadrillée posée de biais, repère local : (0, 0) en haut à gauche.
void Feuille(QPainter& p, qreal l, qreal h) {
  // Draws in local coordinates: the caller moves and turns the painter first, and restores it
  // afterwards. The shadow, shifted by (4, 5), goes beyond the given l and h.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 0, 80, 90));
  p.drawRect(QRectF(4, 5, l, h));
  p.setBrush(QColor(255, 255, 250));
  p.drawRect(QRectF(0, 0, l, h));
  p.setPen(QPen(QColor(170, 210, 245), 1));
  // The grid starts at 10 and stops before the edge, so no line doubles the side of the sheet: a
  // width of 200 gives lines from 10 to 190.
  for (qreal x = 10; x < l; x += 10) p.drawLine(QPointF(x, 0), QPointF(x, h));
  for (qreal y = 10; y < h; y += 10) p.drawLine(QPointF(0, y), QPointF(l, y));
  p.setPen(QPen(QColor(255, 140, 160), 1.5));
  p.drawLine(QPointF(18, 0), QPointF(18, h));  // marge
}

// Compas : pointe sèche en a, mine en b, charnière en haut.
void Compas(QPainter& p, QPointF a, QPointF b, qreal hauteur) {
  // The y axis points down, so the smaller y is the higher of the two points. The hinge stands
  // hauteur pixels above that one, halfway between the legs, which keeps it above both feet when
  // they are not level.
  const QPointF milieu = (a + b) / 2;
  const QPointF charniere(milieu.x(), std::min(a.y(), b.y()) - hauteur);
  const QColor metal(225, 228, 240), trait(60, 60, 90);
  // Draws the metal part of one leg, dark stroke first and then a thinner light one, for a border
  // of 1.5 pixels. It returns the point where the metal stops, so that the needle or the pencil
  // holder starts exactly there.
  auto Branche = [&](QPointF bout, qreal finBranche) {
    const QPointF d = bout - charniere;
    const QPointF fin = charniere + d * finBranche;
    p.setPen(Crayon(trait, 8));
    p.drawLine(charniere, fin);
    p.setPen(Crayon(metal, 5));
    p.drawLine(charniere, fin);
    return fin;
  };
  // Branche à pointe sèche.
  QPointF f1 = Branche(a, 0.86);
  p.setPen(Crayon(trait, 2));
  p.drawLine(f1, a);
  // Branche à mine : porte-crayon jaune puis mine.
  QPointF f2 = Branche(b, 0.70);
  // The second leg is cut into fractions of the same vector: metal up to 0.70, yellow wood to
  // 0.93, sharpened wood to 0.97, then lead to the end. The tip therefore falls exactly on b,
  // whatever the opening of the compass.
  const QPointF d2 = (b - charniere);
  const QPointF finBois = charniere + d2 * 0.93;
  p.setPen(Crayon(QColor(120, 80, 0), 7));
  p.drawLine(f2, finBois);
  p.setPen(Crayon(QColor(255, 205, 40), 5));
  p.drawLine(f2, finBois);
  p.setPen(Crayon(QColor(230, 180, 120), 4));
  p.drawLine(finBois, charniere + d2 * 0.97);
  p.setPen(Crayon(QColor(40, 40, 40), 2));
  p.drawLine(charniere + d2 * 0.97, b);
  // Charnière et poignée moletée.
  p.setPen(QPen(trait, 1.5));
  p.setBrush(QColor(200, 205, 225));
  p.drawEllipse(charniere, 7, 7);
  p.setBrush(QColor(90, 90, 130));
  p.drawRoundedRect(QRectF(charniere.x() - 3.5, charniere.y() - 24, 7, 18), 2, 2);
  p.setPen(QPen(QColor(170, 170, 200), 1));
  // The ridges of the handle run from 21 to 9 pixels above the hinge, three pixels apart, which
  // gives five lines inside a handle that spans 24 to 6 pixels above it.
  for (qreal y = charniere.y() - 21; y < charniere.y() - 8; y += 3)
    p.drawLine(QPointF(charniere.x() - 2.5, y), QPointF(charniere.x() + 2.5, y));
}

// Règle graduée, repère local : (0, 0) en haut à gauche, longueur l.
void Regle(QPainter& p, qreal l, qreal h, const QColor& couleur) {
  // Like Feuille, this draws in local coordinates from the top left corner and relies on the
  // caller to place, turn and restore the painter.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 0, 80, 90));
  p.drawRoundedRect(QRectF(3, 4, l, h), 3, 3);
  p.setPen(QPen(couleur.darker(160), 1.5));
  QColor fond = couleur;
  fond.setAlpha(235);
  p.setBrush(fond);
  p.drawRoundedRect(QRectF(0, 0, l, h), 3, 3);
  p.setPen(QPen(QColor(40, 40, 60), 1));
  const QFont chiffres = Police("Liberation Sans", 8, false);
  p.setFont(chiffres);
  // n counts the marks, four pixels apart, and decides their length and number. Each tenth mark is
  // long and carries n / 10, so one unit is 40 pixels. With a length of 222 the last mark is n =
  // 52, at x = 216, and the numbers go from 0, at x = 8, to 5, at x = 208.
  int n = 0;
  for (qreal x = 8; x <= l - 6; x += 4, ++n) {
    const qreal trait = n % 10 == 0 ? h * 0.45 : (n % 5 == 0 ? h * 0.32 : h * 0.2);
    p.drawLine(QPointF(x, 0), QPointF(x, trait));
    if (n % 10 == 0) {
      const QString t = QString::number(n / 10);
      p.drawText(QPointF(x - Largeur(chiffres, t) / 2, h - 3), t);
    }
  }
}

// Équerre : angle droit en (0, 0), côtés le long des axes (vers la droite et vers le haut).
void Equerre(QPainter& p, qreal base, qreal hauteur) {
  // Heights are negative because the y axis points down. The outline comes back to its first point
  // so that the border is also stroked along the last side.
  QPainterPath forme;
  forme.addPolygon(QPolygonF({{0, 0}, {base, 0}, {0, -hauteur}, {0, 0}}));
  QPainterPath trou;
  const qreal e = 16;
  // Side of the triangular hole that leaves a band of the same width e along the three sides; the
  // term with hypot accounts for the slanted side. For 128 by 150, bi = 128 - 16 * (1 + 0.853 +
  // 1.315), about 77.3, and hi about 90.6. The set square must be large enough for bi to stay
  // positive, or the hole would turn over.
  const qreal bi = base - e * (1 + base / hauteur + std::hypot(base, hauteur) / hauteur);
  const qreal hi = bi * hauteur / base;
  trou.addPolygon(QPolygonF({{e, -e}, {e + bi, -e}, {e, -e - hi}, {e, -e}}));
  forme = forme.subtracted(trou);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 0, 80, 90));
  p.drawPath(forme.translated(4, 4));
  p.setBrush(QColor(255, 225, 70, 225));
  p.setPen(QPen(QColor(190, 130, 0), 1.5));
  p.drawPath(forme);
  p.setPen(QPen(QColor(120, 80, 0), 1));
  // Marks every 5 pixels from x = 6. Those at 26, 51, 76 and 101 leave a remainder of 1 when
  // divided by 25 and are longer. Moving the start away from 6 would break this test.
  for (qreal x = 6; x < base - 14; x += 5) p.drawLine(QPointF(x, 0), QPointF(x, int(x) % 25 == 1 ? -7 : -4));
  // Marque de l'angle droit.
  p.setPen(QPen(QColor(200, 40, 60), 1.5));
  p.setBrush(Qt::NoBrush);
  // The small square sits in the corner of the hole, one pixel away from the band on both sides.
  p.drawRect(QRectF(e + 1, -e - 9, 8, 8));
}

// Rapporteur : demi-disque de centre c, rayon r.
void Rapporteur(QPainter& p, QPointF c, qreal r) {
  QPainterPath demi;
  // The path starts at the right end of the diameter, where the arc begins, so arcTo adds no stray
  // line. The arc turns counterclockwise over the top, and closing the path draws the diameter.
  demi.moveTo(c + QPointF(r, 0));
  demi.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180);
  demi.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 0, 80, 90));
  p.drawPath(demi.translated(3, 4));
  p.setBrush(QColor(150, 230, 255, 215));
  p.setPen(QPen(QColor(20, 110, 170), 1.5));
  p.drawPath(demi);
  p.setPen(QPen(QColor(20, 70, 120), 1));
  for (int a = 0; a <= 180; a += 10) {
    const qreal t = a * std::numbers::pi / 180;
    // The sine is negated to go up on the screen. Marks fall every 10 degrees and point inwards, 9
    // pixels long at multiples of 30 and 5 otherwise.
    const QPointF u(std::cos(t), -std::sin(t));
    p.drawLine(c + u * r, c + u * (r - (a % 30 == 0 ? 9 : 5)));
  }
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, hence 180 * 16, while arcTo above takes whole
  // degrees. Confusing the two units gives an arc sixteen times too short or too long.
  p.drawArc(QRectF(c.x() - r * 0.45, c.y() - r * 0.45, r * 0.9, r * 0.9), 0, 180 * 16);
  p.drawLine(c - QPointF(r * 0.45, 0), c + QPointF(r * 0.45, 0));
  p.setPen(QPen(QColor(200, 40, 60), 1.5));
  // Sighting line at 1 radian, about 57 degrees, stopped 3 pixels before the rim.
  p.drawLine(c, c + QPointF(std::cos(1.0), -std::sin(1.0)) * (r - 3));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 70, 120));
  p.drawEllipse(c, 2, 2);
}

// Fraction écrite à la main : numérateur, trait, dénominateur.
void Fraction(QPainter& p, QPointF c, const QString& n, const QString& d, qreal px, const QColor& couleur) {
  const QFont f = Police("Liberation Serif", px, true);
  // The numbers are centred above and below the bar at distances that follow the size: for 32
  // pixels, 17.6 above and 19.2 below. Both go into one path so that they share the same outline
  // and fill.
  QPainterPath chemin = CheminTexte(c + QPointF(0, -px * 0.55), n, f);
  chemin.addPath(CheminTexte(c + QPointF(0, px * 0.6), d, f));
  // Half the length of the bar: half of the wider number, plus a margin of 0.15 times the size,
  // 4.8 pixels at 32.
  const qreal demi = std::max(Largeur(f, n), Largeur(f, d)) / 2 + px * 0.15;
  p.setPen(Crayon(violetFonce, 5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chemin);
  p.drawLine(c + QPointF(-demi, 0), c + QPointF(demi, 0));
  // The coloured layers come after all the violet ones. Had each part been finished in turn, the
  // outline of the next one could have run over its colour.
  p.setPen(Crayon(couleur, 2.5));
  p.drawLine(c + QPointF(-demi, 0), c + QPointF(demi, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawPath(chemin);
}

// Signe ou nombre détouré, posé de biais.
void Symbole(QPainter& p, QPointF c, const QString& t, qreal px, qreal angle, const QColor& couleur,
             const char* famille = "Liberation Sans") {
  // The painter is moved to c before it is turned, and the text is centred on (0, 0), so the sign
  // pivots about its own middle. save and restore keep this turn away from what is drawn next.
  p.save();
  p.translate(c);
  p.rotate(angle);
  const QPainterPath chemin = CheminTexte(QPointF(0, 0), t, Police(famille, px, true));
  p.setPen(Crayon(violetFonce, 4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chemin);
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawPath(chemin);
  p.restore();
}

void PointNomme(QPainter& p, QPointF pt, const QString& nom, QPointF decalage, const QColor& couleur) {
  // A small cross marks the point, and decalage leads from it to the centre of the letter. Both
  // follow the painter's current transformation, so on the tilted sheet the names tilt with the
  // figure.
  p.setPen(QPen(couleur, 1.6));
  p.drawLine(pt + QPointF(-3, -3), pt + QPointF(3, 3));
  p.drawLine(pt + QPointF(-3, 3), pt + QPointF(3, -3));
  TexteCentre(p, pt + decalage, nom, Police("Liberation Serif", 13, true), couleur);
}

void DessinerFondAccueil(QPainter& p) {
  // Must equal the width of fond_accueil in the images table, since the title and its banner are
  // centred from it.
  const qreal l = 734;
  // Titre : « Mathématiques 5e », le e en exposant.
  const QFont grand = Police("Liberation Sans", 66, true);
  const QFont exposant = Police("Liberation Sans", 34, true);
  const QString mot = U("Mathématiques "), cinq = U("5"), e = U("e");
  const qreal lMot = Largeur(grand, mot), lCinq = Largeur(grand, cinq), lE = Largeur(exposant, e);
  // The three pieces are measured separately, as the e has a smaller font, and their sum is
  // centred as one line.
  const qreal x0 = (l - (lMot + lCinq + lE)) / 2, ligne = 92;
  QPainterPath titre;
  titre.addText(QPointF(x0, ligne), grand, mot);
  QPainterPath niveau;
  niveau.addText(QPointF(x0 + lMot, ligne), grand, cinq);
  niveau.addText(QPointF(x0 + lMot + lCinq + 1, ligne - 28), exposant, e);
  // The shadow and outline are drawn from the joined path, so that no outline of one part covers
  // another part's colour. The two halves stay separate paths because each then receives its own
  // gradient.
  QPainterPath tout = titre;
  tout.addPath(niveau);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 0, 100, 150));
  p.drawPath(tout.translated(4, 5));
  p.setPen(QPen(violetFonce, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tout);
  QLinearGradient blanc(0, ligne - 50, 0, ligne);
  blanc.setColorAt(0, QColor(255, 255, 255));
  blanc.setColorAt(1, QColor(255, 236, 150));
  p.setPen(Qt::NoPen);
  p.setBrush(blanc);
  p.drawPath(titre);
  QLinearGradient orange(0, ligne - 50, 0, ligne);
  orange.setColorAt(0, QColor(255, 235, 60));
  orange.setColorAt(1, QColor(255, 140, 20));
  p.setBrush(orange);
  p.drawPath(niveau);

  // Sous-titre dans un bandeau.
  const QString sousTitre = U("Cours, exercices, figures animées");
  const QFont fs = Police("Liberation Sans", 24, true);
  // The banner follows the subtitle's measured width, with 20 pixels on each side; its radius of
  // 19 is half its height of 38.
  const qreal ls = Largeur(fs, sousTitre) + 40;
  const QRectF bandeau((l - ls) / 2, 118, ls, 38);
  p.setBrush(QColor(60, 0, 100, 120));
  p.drawRoundedRect(bandeau.translated(3, 3), 19, 19);
  p.setBrush(QColor(120, 10, 190));
  p.setPen(QPen(QColor(255, 220, 90), 2));
  p.drawRoundedRect(bandeau, 19, 19);
  TexteCentre(p, bandeau.center(), sousTitre, fs, QColor(255, 245, 200));

  // À gauche : feuille quadrillée avec un triangle tracé au compas, règle dessous.
  p.save();
  p.translate(34, 184);
  p.rotate(-5);
  Feuille(p, 200, 140);
  // These corners are in the sheet's coordinates. They serve again below to place the compass,
  // after the painter has been restored.
  const QPointF A(44, 112), B(160, 104), C(92, 34);
  p.setPen(Crayon(QColor(30, 90, 200), 2));
  p.setBrush(QColor(80, 150, 255, 50));
  p.drawPolygon(QPolygonF({A, B, C}));
  p.setPen(QPen(QColor(230, 40, 70), 1.5, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // Arc de centre A passant par C ; la mine du compas est sur cet arc.
  const qreal r = std::hypot(C.x() - A.x(), C.y() - A.y());
  // The radius is the distance from A to C, about 91.6, and C is seen from A at about 58 degrees.
  // The arc runs from 26 to 78 degrees, so it passes through C and also covers the lead at 28
  // degrees.
  p.drawArc(QRectF(A.x() - r, A.y() - r, 2 * r, 2 * r), 26 * 16, 52 * 16);
  const qreal angleMine = 28 * std::numbers::pi / 180;
  const QPointF mine = A + QPointF(std::cos(angleMine), -std::sin(angleMine)) * r;
  PointNomme(p, A, U("A"), QPointF(-9, 10), QColor(30, 60, 150));
  PointNomme(p, B, U("B"), QPointF(10, 9), QColor(30, 60, 150));
  PointNomme(p, C, U("C"), QPointF(0, -13), QColor(30, 60, 150));
  p.restore();
  // Compas : pointe sèche en A, mine sur l'arc (repère de la feuille).
  {
    // The compass is drawn in the image's own coordinates so that it stands upright, but its two
    // feet must land on the tilted sheet. This transformation repeats the painter's move and turn,
    // in the same order; changing one without the other would take the feet off the figure.
    QTransform t;
    t.translate(34, 184);
    t.rotate(-5);
    Compas(p, t.map(A), t.map(mine), 84);
  }
  p.save();
  p.translate(22, 334);
  p.rotate(-3);
  Regle(p, 222, 20, QColor(255, 250, 235));
  p.restore();

  // À droite : équerre, rapporteur.
  p.save();
  p.translate(588, 354);
  p.rotate(-4);
  Equerre(p, 128, 150);
  p.restore();
  Rapporteur(p, QPointF(672, 252), 46);

  // Nombres et signes, autour.
  Fraction(p, QPointF(630, 190), U("3"), U("4"), 32, QColor(120, 240, 255));
  Symbole(p, QPointF(704, 318), U("π"), 40, 8, QColor(255, 160, 220), "Liberation Serif");
  Symbole(p, QPointF(40, 46), U("+"), 46, -10, QColor(170, 255, 120));
  Symbole(p, QPointF(44, 150), U("×"), 38, 12, QColor(255, 200, 80));
  Symbole(p, QPointF(704, 40), U("÷"), 40, -8, QColor(120, 240, 255));
  Symbole(p, QPointF(700, 180), U("="), 36, 10, QColor(170, 255, 120));
  Symbole(p, QPointF(232, 196), U("%"), 30, -12, QColor(255, 160, 220));
}

// ---------------------------------------------------------------- l'élève à l'ordinateur

const QColor peau(255, 214, 170), contourPeau(170, 100, 70), tshirt(255, 150, 30), contourTshirt(190, 90, 0);

void Bras(QPainter& p, QPointF epaule, QPointF coude, QPointF main) {
  // Both dark strokes go before the two coloured ones. Finishing the sleeve first would let the
  // forearm's outline cut across it at the elbow. The skin comes last and therefore covers the end
  // of the sleeve.
  p.setPen(Crayon(contourTshirt, 13));
  p.drawLine(epaule, coude);
  p.setPen(Crayon(contourPeau, 9));
  p.drawLine(coude, main);
  p.setPen(Crayon(tshirt, 11));
  p.drawLine(epaule, coude);
  p.setPen(Crayon(peau, 7));
  p.drawLine(coude, main);
}

// Une image de l'animation : l'élève tape au clavier ; dans la seconde, il
// lève la main, sourit et l'écran montre une coche (exercice réussi).
void DessinerEleve(QPainter& p, bool content) {
  // Ombre au sol.
  p.setPen(Qt::NoPen);
  // The scene is painted from back to front, and each layer hides part of the former: the desk
  // covers the bottom of the bust and of the chair. content changes the eyes, the mouth, the tick
  // on the screen and the right arm; all the rest is identical in both images, so nothing else
  // moves when they alternate.
  p.setBrush(QColor(70, 0, 110, 90));
  p.drawEllipse(QPointF(125, 152), 118, 3.5);
  // Dossier de la chaise.
  p.setPen(QPen(QColor(20, 60, 150), 1.5));
  p.setBrush(QColor(50, 120, 230));
  p.drawRoundedRect(QRectF(144, 62, 70, 50), 10, 10);
  // Buste.
  p.setPen(QPen(contourTshirt, 1.5));
  p.setBrush(tshirt);
  p.drawRoundedRect(QRectF(152, 76, 54, 40), 14, 14);
  p.setPen(QPen(QColor(255, 255, 255, 200), 3));
  p.drawLine(QPointF(156, 98), QPointF(202, 98));  // rayure du t-shirt
  // Cou et tête.
  p.setPen(QPen(contourPeau, 1.2));
  p.setBrush(peau);
  p.drawRect(QRectF(172, 64, 14, 14));
  p.drawEllipse(QPointF(157, 47), 5, 6);
  p.drawEllipse(QPointF(201, 47), 5, 6);
  p.drawEllipse(QPointF(179, 45), 22, 23);
  // Cheveux.
  QPainterPath cheveux;
  cheveux.moveTo(156, 44);
  cheveux.cubicTo(154, 18, 178, 14, 186, 19);
  cheveux.cubicTo(200, 18, 206, 32, 202, 44);
  cheveux.cubicTo(198, 36, 192, 32, 184, 34);
  cheveux.cubicTo(178, 28, 170, 34, 164, 31);
  cheveux.cubicTo(160, 36, 158, 40, 156, 44);
  p.setPen(QPen(QColor(70, 35, 10), 1.2));
  p.setBrush(QColor(125, 70, 30));
  p.drawPath(cheveux);
  // Joues.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 130, 130, 110));
  p.drawEllipse(QPointF(166, 55), 4.5, 3);
  p.drawEllipse(QPointF(192, 55), 4.5, 3);
  // Yeux : tournés vers l'écran, ou plissés de joie.
  if (content) {
    p.setPen(Crayon(QColor(40, 25, 20), 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counterclockwise from the right. From 20 to 160
    // degrees the arc keeps the top of the ellipse, which gives an eye closed by a smile.
    p.drawArc(QRectF(166, 43, 9, 7), 20 * 16, 140 * 16);
    p.drawArc(QRectF(183, 43, 9, 7), 20 * 16, 140 * 16);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(171, 46), 4, 4.5);
    p.drawEllipse(QPointF(187, 46), 4, 4.5);
    p.setBrush(QColor(40, 25, 20));
    // The pupils are 1.5 pixels to the left of the white's centre, towards the screen.
    p.drawEllipse(QPointF(169.5, 46.5), 2.3, 2.8);
    p.drawEllipse(QPointF(185.5, 46.5), 2.3, 2.8);
  }
  // Bouche.
  if (content) {
    QPainterPath bouche;
    bouche.moveTo(171, 56);
    bouche.quadTo(179, 58, 187, 56);
    bouche.quadTo(186, 66, 179, 66);
    bouche.quadTo(172, 66, 171, 56);
    p.setPen(QPen(QColor(120, 30, 30), 1.2));
    p.setBrush(QColor(190, 40, 50));
    p.drawPath(bouche);
  } else {
    p.setPen(Crayon(QColor(120, 30, 30), 1.8));
    p.setBrush(Qt::NoBrush);
    // From 200 to 340 degrees this keeps the bottom of the ellipse, a slight smile.
    p.drawArc(QRectF(172, 52, 13, 8), 200 * 16, 140 * 16);
  }

  // Bureau en perspective : plateau, chant, pieds.
  p.setPen(QPen(QColor(110, 60, 20), 1.5));
  p.setBrush(QColor(150, 90, 40));
  p.drawRect(QRectF(14, 124, 8, 28));
  p.drawRect(QRectF(227, 124, 8, 28));
  p.setBrush(QColor(232, 170, 100));
  p.drawPolygon(QPolygonF({{12, 104}, {237, 104}, {245, 117}, {4, 117}}));
  p.setBrush(QColor(195, 128, 60));
  p.drawRect(QRectF(4, 117, 241, 8));

  // Écran : pied, cadre, dalle avec une figure.
  p.setPen(QPen(QColor(30, 30, 45), 1.2));
  p.setBrush(QColor(80, 85, 105));
  p.drawRect(QRectF(60, 90, 16, 10));
  p.drawRoundedRect(QRectF(42, 98, 52, 8), 3, 3);
  p.setBrush(QColor(55, 60, 80));
  p.drawRoundedRect(QRectF(14, 16, 108, 76), 7, 7);
  const QRectF dalle(21, 23, 94, 62);
  QLinearGradient g(dalle.topLeft(), dalle.bottomLeft());
  g.setColorAt(0, QColor(235, 248, 255));
  g.setColorAt(1, QColor(195, 228, 250));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(dalle);
  p.setPen(QPen(QColor(190, 215, 240), 1));
  for (qreal x = dalle.left() + 8; x < dalle.right(); x += 8) p.drawLine(QPointF(x, dalle.top()), QPointF(x, dalle.bottom()));
  for (qreal y = dalle.top() + 8; y < dalle.bottom(); y += 8) p.drawLine(QPointF(dalle.left(), y), QPointF(dalle.right(), y));
  p.setPen(Crayon(QColor(220, 40, 60), 2));
  p.setBrush(QColor(255, 120, 140, 70));
  p.drawPolygon(QPolygonF({{31, 76}, {93, 76}, {52, 33}}));
  p.setPen(Crayon(QColor(30, 90, 200), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(93, 45), 13, 13);
  if (content) {
    p.setPen(QPen(QColor(20, 120, 40), 1.2));
    p.setBrush(QColor(40, 190, 70));
    p.drawEllipse(QPointF(98, 70), 11, 11);
    p.setPen(Crayon(Qt::white, 3));
    p.drawPolyline(QPolygonF({{92.5, 70}, {96.5, 74.5}, {103.5, 65.5}}));
  }
  // Clavier et souris.
  p.setPen(QPen(QColor(90, 90, 110), 1.2));
  p.setBrush(QColor(238, 238, 245));
  p.drawPolygon(QPolygonF({{42, 106}, {128, 106}, {133, 115}, {37, 115}}));
  p.setPen(QPen(QColor(160, 160, 180), 1.4));
  for (int rangee = 0; rangee < 2; ++rangee)
    for (qreal x = 46 + rangee * -2; x < 126 + rangee * 2; x += 6)
      p.drawPoint(QPointF(x, 109 + rangee * 3.5));
  p.setPen(QPen(QColor(90, 90, 110), 1.2));
  p.setBrush(QColor(238, 238, 245));
  p.drawEllipse(QPointF(224, 111), 7, 4.5);

  // Bras : la main gauche sur le clavier ; la droite sur la souris, ou levée.
  Bras(p, QPointF(158, 84), QPointF(146, 101), QPointF(124, 110));
  p.setPen(QPen(contourPeau, 1.2));
  p.setBrush(peau);
  p.drawEllipse(QPointF(122, 110), 5.5, 4.5);
  if (content) {
    Bras(p, QPointF(201, 84), QPointF(214, 64), QPointF(220, 34));
    p.setPen(QPen(contourPeau, 1.2));
    p.setBrush(peau);
    p.drawEllipse(QPointF(221, 29), 7, 8);
    p.setPen(Crayon(contourPeau, 4.5));
    const QPointF doigts[4] = {{215.5, 20}, {219.5, 17}, {223.5, 17}, {227.5, 20}};
    // All the dark strokes come before the skin. The fingers are 4 pixels apart and their outlines
    // 4.5 wide, so these overlap: drawn finger by finger, each outline would bite into the one
    // before.
    for (const QPointF& d : doigts) p.drawLine(d + QPointF(0, 8), d);
    p.setPen(Crayon(peau, 2.8));
    for (const QPointF& d : doigts) p.drawLine(d + QPointF(0, 8), d);
    p.drawLine(QPointF(214, 32), QPointF(210, 26));
  } else {
    Bras(p, QPointF(201, 84), QPointF(212, 101), QPointF(221, 108));
    p.setPen(QPen(contourPeau, 1.2));
    p.setBrush(peau);
    p.drawEllipse(QPointF(223, 108), 5.5, 4.5);
  }
}

void DessinerGarcon1(QPainter& p) { DessinerEleve(p, false); }

// La seconde image est posée 6 pixels plus haut et plus à gauche que la
// première : la scène y est décalée d'autant pour rester en place à l'écran.
void DessinerGarcon2(QPainter& p) {
  // The image is 257 by 172 against 249 by 157 for the first, which leaves room for this shift. A
  // point drawn at (125, 152) lands at (131, 158) and, once the image is placed 6 pixels higher
  // and further left, coincides with the first.
  p.translate(6, 6);
  DessinerEleve(p, true);
}

// ---------------------------------------------------------------- verdicts

enum Tpicto { pictoCoche, pictoCroix, pictoHorloge, pictoQuestion, pictoExclamation, pictoAmpoule };

void Picto(QPainter& p, Tpicto picto, QPointF c, qreal r, const QColor& couleur) {
  p.setPen(QPen(couleur.darker(150), 1.2));
  QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
  g.setColorAt(0, couleur.lighter(135));
  g.setColorAt(1, couleur);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setBrush(Qt::NoBrush);
  // The signs are designed for a disc of radius 12 and scaled by k: the verdicts use 11.5, hence k
  // = 0.958. A new sign should be given in offsets from c, multiplied by k as these are.
  const qreal k = r / 12;
  switch (picto) {
    case pictoCoche:
      p.setPen(Crayon(Qt::white, 3.2 * k));
      p.drawPolyline(QPolygonF({c + QPointF(-6, 0.5) * k, c + QPointF(-1.8, 5) * k, c + QPointF(6.5, -5) * k}));
      break;
    case pictoCroix:
      p.setPen(Crayon(Qt::white, 3.2 * k));
      p.drawLine(c + QPointF(-5, -5) * k, c + QPointF(5, 5) * k);
      p.drawLine(c + QPointF(-5, 5) * k, c + QPointF(5, -5) * k);
      break;
    case pictoHorloge:
      p.setPen(Crayon(Qt::white, 1.6 * k));
      p.drawEllipse(c, 7.5 * k, 7.5 * k);
      p.setPen(Crayon(Qt::white, 2 * k));
      p.drawLine(c, c + QPointF(0, -5.5) * k);
      p.drawLine(c, c + QPointF(4, 1.5) * k);
      break;
    case pictoQuestion:
      TexteCentre(p, c + QPointF(0.3, 0.3), U("?"), Police("Liberation Sans", 17 * k, true), Qt::white);
      break;
    case pictoExclamation:
      TexteCentre(p, c + QPointF(0.3, 0.3), U("!"), Police("Liberation Sans", 17 * k, true), Qt::white);
      break;
    case pictoAmpoule: {
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(255, 230, 90));
      p.drawEllipse(c + QPointF(0, -1.8) * k, 5.2 * k, 5.2 * k);
      p.setBrush(QColor(230, 230, 240));
      p.drawRoundedRect(QRectF(c.x() - 2.8 * k, c.y() + 3 * k, 5.6 * k, 4 * k), 1, 1);
      p.setPen(Crayon(QColor(200, 150, 0), 1.1));
      p.drawLine(c + QPointF(-1.5, 0) * k, c + QPointF(0, -2.5) * k);
      p.drawLine(c + QPointF(0, -2.5) * k, c + QPointF(1.5, 0) * k);
      break;
    }
  }
}

// Vignette de verdict : cadre arrondi teinté, pastille à symbole, mot(s).
void Verdict(QPainter& p, Tpicto picto, const QColor& couleur, const QColor& teinte, const QString& ligne1,
             const QString& ligne2 = {}) {
  // In an image of 90 by 50, the frame goes from x = 10.5 to 87.5 and the disc, centred at 14.5,
  // from 3 to 26. The disc is drawn after the frame because it straddles its left border.
  const QRectF cadre(10.5, 3.5, 77, 42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 28));
  p.drawRoundedRect(cadre.translated(1, 2), 11, 11);
  QLinearGradient g(cadre.topLeft(), cadre.bottomLeft());
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, teinte);
  p.setBrush(g);
  p.setPen(QPen(couleur, 2));
  p.drawRoundedRect(cadre, 11, 11);
  Picto(p, picto, QPointF(14.5, 24.5), 11.5, couleur);
  const QColor texte = couleur.darker(135);
  // Le texte, ajusté à sa place : entre la pastille (son bord à 26) et le
  // trait du cadre (à 86,5), quatre pixels de chaque côté, comme les cadres.
  const qreal gauche = 30, droite = 82, centreX = (gauche + droite) / 2;
  if (ligne2.isEmpty()) {
    const QFont f = PoliceAjustee("Liberation Sans Narrow", 17, 9, ligne1, droite - gauche);
    TexteCentre(p, QPointF(centreX, 25), ligne1, f, texte);
  } else {
    const QFont f1 = PoliceAjustee("Liberation Sans Narrow", 15, 9, ligne1, droite - gauche);
    const QFont f2 = PoliceAjustee("Liberation Sans Narrow", 15, 9, ligne2, droite - gauche);
    // Each line is fitted on its own, then the smaller size is kept for both: if one fits at 15
    // and the other at 12, both are drawn at 12 and the longer one still fits.
    const QFont f = f1.pixelSize() < f2.pixelSize() ? f1 : f2;
    TexteCentre(p, QPointF(centreX, 17.5), ligne1, f, texte);
    TexteCentre(p, QPointF(centreX, 33), ligne2, f, texte);
  }
}

const QColor vert(30, 160, 60), vertSarcelle(0, 150, 120), rouge(215, 40, 50), orange(240, 130, 0), bleu(30, 100, 210);

void DessinerAcceptee(QPainter& p) { Verdict(p, pictoCoche, vertSarcelle, QColor(205, 245, 230), U("Acceptée")); }
void DessinerExacte(QPainter& p) { Verdict(p, pictoCoche, vert, QColor(210, 245, 200), U("Exacte !")); }
void DessinerSolution(QPainter& p) { Verdict(p, pictoAmpoule, bleu, QColor(210, 228, 255), U("Solution")); }
void DessinerDepasse(QPainter& p) {
  Verdict(p, pictoHorloge, orange, QColor(255, 232, 195), U("Temps"), U("dépassé"));
}
void DessinerIncorrecte(QPainter& p) {
  Verdict(p, pictoQuestion, orange, QColor(255, 232, 195), U("Incorrecte"));
}
void DessinerCmIncorrect(QPainter& p) {
  Verdict(p, pictoExclamation, orange, QColor(255, 232, 195), U("Incorrect"));
}
void DessinerFausse(QPainter& p) { Verdict(p, pictoCroix, rouge, QColor(255, 215, 215), U("Fausse")); }

// ---------------------------------------------------------------- calculatrice

void DessinerCalculatrice(QPainter& p) {
  const QRectF boitier(2.5, 2.5, 40, 55);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(boitier.translated(1.5, 1.5), 6, 6);
  QLinearGradient g(boitier.topLeft(), boitier.bottomRight());
  g.setColorAt(0, QColor(90, 110, 150));
  g.setColorAt(1, QColor(40, 55, 90));
  p.setBrush(g);
  p.setPen(QPen(QColor(25, 35, 60), 1.2));
  p.drawRoundedRect(boitier, 6, 6);
  // Afficheur.
  const QRectF afficheur(6.5, 6.5, 32, 12);
  p.setBrush(QColor(200, 235, 190));
  p.setPen(QPen(QColor(20, 30, 50), 1));
  p.drawRoundedRect(afficheur, 2, 2);
  const QFont f = Police("Liberation Sans", 9, true);
  p.setFont(f);
  p.setPen(QColor(30, 50, 30));
  const QString nombre = U("3,14");
  // The number is aligned to the right as on a real display: it ends at x = 36, 2.5 pixels from
  // the edge, with its baseline at y = 16.
  p.drawText(QPointF(afficheur.right() - 2.5 - Largeur(f, nombre), afficheur.bottom() - 2.5), nombre);
  // Touches : 4 x 4, la dernière colonne orange (opérations), « = » vert.
  for (int ligne = 0; ligne < 4; ++ligne)
    for (int col = 0; col < 4; ++col) {
      // Columns are 8.3 pixels apart and rows 8.5. The last key ends at x = 38.2 and y = 55,
      // inside a case that ends at 42.5 and 57.5.
      const QRectF t(6.5 + col * 8.3, 23 + ligne * 8.5, 6.8, 6.5);
      QColor c = col == 3 ? QColor(255, 150, 40) : QColor(235, 238, 245);
      // Must follow the previous line, which has already coloured the whole last column orange,
      // this key included.
      if (col == 3 && ligne == 3) c = QColor(80, 200, 90);
      p.setPen(QPen(c.darker(170), 0.8));
      p.setBrush(c);
      p.drawRoundedRect(t, 1.5, 1.5);
    }
  // Signes des touches d'opération.
  p.setPen(Crayon(Qt::white, 1.1));
  // Middle of the last column: 6.5 + 24.9 + 3.4 = 34.8. The y values below are written out from
  // the rows' positions, for example 23 + 3.25 = 26.25 for the first, so moving the keys means
  // moving these signs too.
  const qreal xo = 6.5 + 3 * 8.3 + 3.4;
  p.drawLine(QPointF(xo - 2, 26.25), QPointF(xo + 2, 26.25));  // +
  p.drawLine(QPointF(xo, 24.25), QPointF(xo, 28.25));
  p.drawLine(QPointF(xo - 2, 34.75), QPointF(xo + 2, 34.75));  // -
  p.drawLine(QPointF(xo - 1.6, 41.6), QPointF(xo + 1.6, 44.9));  // x
  p.drawLine(QPointF(xo - 1.6, 44.9), QPointF(xo + 1.6, 41.6));
  p.drawLine(QPointF(xo - 2, 51.3), QPointF(xo + 2, 51.3));  // =
  p.drawLine(QPointF(xo - 2, 53.3), QPointF(xo + 2, 53.3));
}

// ---------------------------------------------------------------- faces des boutons

// Une face remplit le dedans du bouton ; ses 2 pixels de bord restent de la
// couleur de face pour laisser voir le relief que le bouton trace autour.
enum Tsigne { signeAucun, signeFlecheDroite, signeFlecheGauche, signeRetour, signeCoche, signeCrayon,
              signeListe, signeAmpoule, signeAide, signeBarres, signePorte };

// Petit signe dans un carré de côté s, de coin haut gauche o.
void Signe(QPainter& p, Tsigne signe, QPointF o, qreal s, const QColor& c) {
  // Every sign is laid out on a grid of 16 by 16, and P turns a grid point into a position in the
  // image. Pen widths and radii do not go through P and have to be multiplied by k separately.
  const qreal k = s / 16;
  auto P = [&](qreal x, qreal y) { return o + QPointF(x, y) * k; };
  p.setBrush(Qt::NoBrush);
  switch (signe) {
    case signeAucun:
      break;
    case signeFlecheDroite:
      Fleche(p, P(1, 8), P(15.5, 8), 3.5 * k, 6.5 * k, c);
      break;
    case signeFlecheGauche:
      Fleche(p, P(15, 8), P(0.5, 8), 3.5 * k, 6.5 * k, c);
      break;
    case signeRetour: {
      QPainterPath courbe;
      courbe.moveTo(P(5, 3));
      courbe.lineTo(P(10, 3));
      courbe.cubicTo(P(16.5, 3), P(16.5, 13), P(10, 13));
      courbe.lineTo(P(4, 13));
      p.setPen(Crayon(c, 3 * k));
      p.drawPath(courbe);
      p.setPen(Crayon(c, 1.2));
      p.setBrush(c);
      // The arrowhead goes over the start of the curve to hide its round end. Its top reaches -2.5
      // on the grid, so this sign goes slightly above its square.
      p.drawPolygon(QPolygonF({P(0, 3), P(6.5, -2.5), P(6.5, 8.5)}));
      break;
    }
    case signeCoche:
      p.setPen(Crayon(c, 3.4 * k));
      p.drawPolyline(QPolygonF({P(1.5, 8.5), P(6, 13.5), P(15, 2.5)}));
      break;
    case signeCrayon: {
      p.save();
      p.translate(P(8, 8));
      // The pencil is drawn lying along the x axis, its tip at -10 on the left. Turning it by -45
      // degrees about the square's middle sends the tip to the lower left, at about (0.9, 15.1) on
      // the grid.
      p.rotate(-45);
      p.setPen(QPen(c.darker(150), 1));
      p.setBrush(c);
      p.drawRect(QRectF(-5 * k, -2.6 * k, 10 * k, 5.2 * k));
      p.setBrush(QColor(255, 160, 170));
      p.drawRect(QRectF(5 * k, -2.6 * k, 2.5 * k, 5.2 * k));
      p.setBrush(QColor(245, 215, 170));
      p.drawPolygon(QPolygonF({QPointF(-5 * k, -2.6 * k), QPointF(-10 * k, 0), QPointF(-5 * k, 2.6 * k)}));
      p.setBrush(QColor(50, 50, 50));
      p.drawPolygon(QPolygonF({QPointF(-8.2 * k, -0.9 * k), QPointF(-10 * k, 0), QPointF(-8.2 * k, 0.9 * k)}));
      p.restore();
      break;
    }
    case signeListe:
      for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(P(2.5, 3 + 5 * i), 2 * k, 2 * k);
        p.setPen(Crayon(c, 2.2 * k));
        p.drawLine(P(6.5, 3 + 5 * i), P(15, 3 + 5 * i));
      }
      break;
    case signeAmpoule:
      p.setPen(QPen(QColor(150, 110, 0), 1));
      p.setBrush(c);
      p.drawEllipse(P(8, 6.5), 5.5 * k, 5.5 * k);
      p.setBrush(QColor(170, 170, 185));
      p.drawRoundedRect(QRectF(P(5.2, 11.5), P(10.8, 15.5)), 1, 1);
      p.setPen(Crayon(QColor(150, 110, 0), 1));
      p.drawPolyline(QPolygonF({P(6.2, 8), P(8, 5.5), P(9.8, 8)}));
      break;
    case signeAide:
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawEllipse(P(8, 8), 8 * k, 8 * k);
      TexteCentre(p, P(8.3, 8.3), U("?"), Police("Liberation Sans", 13 * k, true), Qt::white);
      break;
    case signeBarres: {
      const qreal hauteurs[3] = {6, 11, 15};
      const QColor couleurs[3] = {QColor(240, 130, 0), QColor(30, 160, 60), c};
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 3; ++i) {
        p.setBrush(couleurs[i]);
        // The y axis points down, so each bar starts at 16 minus its height and ends at 16, on a
        // common base. The colour received applies to the last bar alone.
        p.drawRect(QRectF(P(1 + 5 * i, 16 - hauteurs[i]), P(4.5 + 5 * i, 16)));
      }
      break;
    }
    case signePorte:
      p.setPen(QPen(c.darker(150), 1));
      p.setBrush(c.lighter(160));
      p.drawRect(QRectF(P(1, 1), P(10, 15.5)));
      p.setBrush(c);
      p.drawPolygon(QPolygonF({P(1, 1), P(7, 3), P(7, 15.5), P(1, 15.5)}));
      Fleche(p, P(9, 8.5), P(16, 8.5), 2.2 * k, 4.5 * k, QColor(215, 40, 50));
      break;
  }
}

void FondFace(QPainter& p, const QSize& taille) {
  // Léger dégradé dans le dedans, sans toucher la marge de 2 pixels.
  QLinearGradient g(0, 2, 0, taille.height() - 2);
  g.setColorAt(0, QColor(252, 252, 252));
  g.setColorAt(1, QColor(232, 232, 236));
  // Paints over the whole inside, so it has to come before the word and the sign. On a face of 75
  // by 27 it covers 71 by 23, and the margin keeps the background laid by Dessiner.
  p.fillRect(QRectF(2, 2, taille.width() - 4, taille.height() - 4), g);
}

// Face en ligne : signe puis mot (ou mot puis signe), centrés. Le mot garde la
// plus grande taille possible ; le signe rapetisse d'abord s'il le faut.
void FaceEnLigne(QPainter& p, const QSize& taille, const QString& mot, Tsigne signe, const QColor& couleur,
                 bool signeApres = false) {
  FondFace(p, taille);
  const qreal dedans = taille.width() - 8;
  const bool avecSigne = signe != signeAucun;
  const int grand = taille.height() >= 35 ? 15 : 14;
  struct Tessai {
    int police;
    qreal signe, ecart;
  };
  // Tried in order, from the most comfortable: the sign and the gap shrink before the word loses a
  // pixel, and again between two sizes of the word.
  const Tessai essais[] = {{grand, 16, 5}, {grand, 14, 4}, {grand - 1, 14, 4}, {grand - 1, 13, 3},
                           {grand - 2, 13, 3}, {grand - 2, 12, 3}};
  QFont f;
  qreal s = 0, ecart = 0, lm = 0;
  for (const Tessai& e : essais) {
    f = Police("Liberation Sans", e.police, true);
    // The cap by height acts on a sign of 16 only when the face is less than 26 pixels high.
    // Without a sign both the size and the gap are 0, and the word is centred alone.
    s = avecSigne ? std::min(e.signe, taille.height() - 10.0) : 0;
    ecart = avecSigne ? e.ecart : 0;
    lm = Largeur(f, mot);
    // If no trial fits, the values of the last one remain: the text is still centred but goes past
    // the 4 pixels kept free on each side. A new word needs checking against that.
    if (s + ecart + lm <= dedans) break;
  }
  const qreal total = s + ecart + lm;
  // x moves along the face as the parts are laid. On a face 87 wide, with a sign of 16, a gap of 5
  // and a word of 46, the total is 67: the sign starts at x = 10 and the word at 31.
  qreal x = (taille.width() - total) / 2;
  const qreal cy = taille.height() / 2.0;
  if (!signeApres && avecSigne) {
    Signe(p, signe, QPointF(x, cy - s / 2), s, couleur);
    x += s + ecart;
  }
  TexteCentre(p, QPointF(x + lm / 2, cy), mot, f, encre);
  // Moves on to the place of a sign that follows the word. When the sign came first, this value is
  // no longer used.
  x += lm + ecart;
  if (signeApres && avecSigne) Signe(p, signe, QPointF(x, cy - s / 2), s, couleur);
}

// Face en deux étages : mot(s) en haut, signe en dessous (ou l'inverse).
void FaceEnColonne(QPainter& p, const QSize& taille, const QString& mot, Tsigne signe, const QColor& couleur,
                   bool signeEnHaut) {
  FondFace(p, taille);
  const QFont f = PoliceAjustee("Liberation Sans Narrow", 15, 9, mot, taille.width() - 8);
  const qreal s = 20;
  const qreal h = taille.height();
  // The two centres are fractions of the height. At 50 pixels, a sign on top has its middle at 17
  // and the word at 36; otherwise the word is at 16 and the sign at 35.
  const qreal yMot = signeEnHaut ? h * 0.72 : h * 0.32;
  const qreal ySigne = signeEnHaut ? h * 0.34 : h * 0.70;
  TexteCentre(p, QPointF(taille.width() / 2.0, yMot), mot, f, encre);
  if (signe == signeFlecheDroite || signe == signeFlecheGauche) {
    // Flèche longue, plus lisible qu'un petit signe.
    const qreal demi = std::min(26.0, taille.width() / 2.0 - 8);
    // The arrow is limited to 52 pixels and keeps 8 pixels free at each side. On a face 90 wide it
    // goes from 19 to 71. The left arrow uses the same two points, swapped.
    const QPointF a(taille.width() / 2.0 - demi, ySigne), b(taille.width() / 2.0 + demi, ySigne);
    if (signe == signeFlecheDroite)
      Fleche(p, a, b, 5, 9, couleur);
    else
      Fleche(p, b, a, 5, 9, couleur);
  } else {
    Signe(p, signe, QPointF(taille.width() / 2.0 - s / 2, ySigne - s / 2), s, couleur);
  }
}

// ---------------------------------------------------------------- table des images

// Une face de bouton : son mot, son signe et où le signe se place.
enum Tdisposition { signeAvant, signeApres, signeDessous, signeDessus };

// The empty braces in the table keep these defaults. Such a row must have a drawing function,
// because Dessiner turns to the face when there is none.
struct Tface {
  const char* mot = nullptr;
  Tsigne signe = signeAucun;
  QColor couleur;
  Tdisposition disposition = signeAvant;
};

// The name is both the search key and the key under which Dessinee keeps the result, so it must be
// unique. With two rows of one name, Integree would pick the last, while Dessinee would return
// whichever had been drawn first.
struct TimageDecrite {
  const char* nom;
  int largeur;
  int hauteur;
  TCouleur fond;
  void (*dessiner)(QPainter&);  // nul pour une face de bouton
  Tface face;
};

// Defined just before the table for the same reason as the page colours: the rows copy their
// values during initialisation.
const QColor vertValider(30, 160, 60), grisPorte(120, 130, 150), orangeCrayon(255, 170, 30),
    jauneAmpoule(255, 220, 60), bleuAide(30, 100, 210);

// A face without a fourth value puts its sign before the word. A row with signeAucun still gives a
// colour, but FaceEnLigne does not use it, since the word is drawn in encre. The sizes also count
// for ready-made images, which Prete accepts only at exactly these dimensions.
const TimageDecrite images[] = {
    {"fond_accueil", 734, 367, couleurFondAccueil, DessinerFondAccueil, {}},
    {"garcon1", 249, 157, couleurFondAccueil, DessinerGarcon1, {}},
    {"garcon2", 257, 172, couleurFondAccueil, DessinerGarcon2, {}},
    {"a_propos", 113, 32, couleurFondAccueil, DessinerAPropos, {}},
    {"contenu", 113, 32, couleurFondAccueil, DessinerContenu, {}},
    {"quitter", 88, 32, couleurFondAccueil, DessinerQuitterAccueil, {}},
    {"entrer", 132, 63, couleurFondAccueil, DessinerEntrer, {}},
    {"acceptee", 90, 50, couleurFondSolution, DessinerAcceptee, {}},
    {"exacte", 90, 50, couleurFondSolution, DessinerExacte, {}},
    {"solution", 90, 50, couleurFondSolution, DessinerSolution, {}},
    {"depasse", 90, 50, couleurFondSolution, DessinerDepasse, {}},
    {"incorrecte", 90, 50, couleurFondSolution, DessinerIncorrecte, {}},
    {"cm_incorrect", 90, 50, couleurFondSolution, DessinerCmIncorrect, {}},
    {"fausse", 90, 50, couleurFondSolution, DessinerFausse, {}},
    {"calculatrice", 45, 60, couleurFondEnonce, DessinerCalculatrice, {}},
    {"face_quitter", 75, 27, clFondBouton, nullptr, {"Quitter", signePorte, grisPorte}},
    {"face_avant", 75, 27, clFondBouton, nullptr, {"« Avant", signeAucun, teinteCours}},
    {"face_apres", 75, 27, clFondBouton, nullptr, {"Après »", signeAucun, teinteCours}},
    {"face_bilan", 75, 27, clFondBouton, nullptr, {"Bilan", signeBarres, teinteExercices}},
    {"face_pour_sexercer", 90, 50, clFondBouton, nullptr,
     {"Pour s'exercer", signeFlecheDroite, teinteExercices, signeDessous}},
    {"face_retour_cours", 51, 50, clFondBouton, nullptr, {"Retour", signeRetour, teinteCours, signeDessus}},
    {"face_revoir_cours", 90, 50, clFondBouton, nullptr,
     {"Revoir le cours", signeFlecheGauche, teinteCours, signeDessous}},
    {"face_valider", 87, 39, clFondBouton, nullptr, {"Valider", signeCoche, vertValider}},
    {"face_suite", 87, 39, clFondBouton, nullptr, {"Suite", signeFlecheDroite, teinteExercices, signeApres}},
    {"face_modifier", 87, 39, clFondBouton, nullptr, {"Modifier", signeCrayon, orangeCrayon}},
    {"face_sommaire", 87, 41, clFondBouton, nullptr, {"Sommaire", signeListe, teinteSommaire}},
    {"face_solution", 87, 39, clFondBouton, nullptr, {"Solution", signeAmpoule, jauneAmpoule}},
    {"face_aide", 87, 39, clFondBouton, nullptr, {"Aide", signeAide, bleuAide}},
    {"face_retour", 87, 39, clFondBouton, nullptr, {"Retour", signeFlecheGauche, teinteFiguranime}},
    {"face_etape_suite", 87, 39, clFondBouton, nullptr, {"Suite", signeFlecheDroite, teinteFiguranime, signeApres}},
};

QImage Dessiner(const TimageDecrite& d) {
  QImage img(d.largeur, d.hauteur, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and the drawings do not cover everything: the background
  // has to be laid before the painter starts.
  img.fill(VersQColor(d.fond));
  QPainter p(&img);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  if (d.dessiner) {
    d.dessiner(p);
  } else {
    const Tface& f = d.face;
    const QSize taille(d.largeur, d.hauteur);
    if (f.disposition == signeDessous || f.disposition == signeDessus)
      FaceEnColonne(p, taille, U(f.mot), f.signe, f.couleur, f.disposition == signeDessus);
    else
      FaceEnLigne(p, taille, U(f.mot), f.signe, f.couleur, f.disposition == signeApres);
  }
  // Ends the painting before the image is handed over, so that no painter is still active on it
  // when it is returned.
  p.end();
  return img;
}

// L'image dessinée une fois pour toutes, au premier besoin.
const QImage& Dessinee(const TimageDecrite& d) {
  // The lock is held during the drawing too: two threads asking for the same image get one
  // drawing, and the second waits. The drawing functions must therefore not call Dessinee, as this
  // mutex cannot be taken twice by one thread.
  static std::mutex verrou;
  static std::map<std::string, QImage> dejaDessinees;
  std::lock_guard<std::mutex> garde(verrou);
  auto it = dejaDessinees.find(d.nom);
  if (it == dejaDessinees.end()) it = dejaDessinees.emplace(d.nom, Dessiner(d)).first;
  // The reference stays valid after the lock is released: inserting into a std::map does not move
  // its elements, and nothing here removes or changes them.
  return it->second;
}

}  // namespace

namespace {

// Borrowed table, set by PoserImagesPretes and not freed here. As long as it is empty, Prete finds
// nothing and the images are drawn.
const TimagePrete* imagesPretes = nullptr;
int nombreImagesPretes = 0;

// The name and both dimensions must match. A ready-made image whose size no longer agrees with the
// table is passed over, and the image is drawn instead. The conversion to std::string makes this
// compare the characters and not the addresses.
const TimagePrete* Prete(const TimageDecrite& d) {
  for (int i = 0; i < nombreImagesPretes; ++i)
    if (d.nom == std::string(imagesPretes[i].nom) && imagesPretes[i].largeur == d.largeur &&
        imagesPretes[i].hauteur == d.hauteur)
      return &imagesPretes[i];
  return nullptr;
}

Timage Integree(const std::string& nom, bool reprendre) {
  // Stays null for an unknown name, and the caller then receives an empty image.
  const TimageDecrite* decrite = nullptr;
  for (const TimageDecrite& d : images)
    if (nom == d.nom) decrite = &d;
  // Sans application graphique, pas de polices : rien à dessiner.
  if (!decrite || !QGuiApplication::instance()) return {};
  // Dessinée à sa première lecture (une image qu'on ne montre pas ne coûte
  // rien au démarrage). QImage se partage et se copie à la première écriture :
  // l'image gardée reste intacte, comme les pixels d'une image prête.
  const TimagePrete* prete = reprendre ? Prete(*decrite) : nullptr;
  Timage r;
  // The function captures pointers, not contents. decrite points into a table that lasts as long
  // as the program. The ready-made pixels are wrapped without a copy, in rows of largeur * 4 bytes
  // with no padding, so they must outlive the images made from them.
  r.donnees = std::make_shared<TimageDonnees>(decrite->largeur, decrite->hauteur, [decrite, prete] {
    if (prete)
      return QImage(reinterpret_cast<const uchar*>(prete->pixels), prete->largeur, prete->hauteur,
                    prete->largeur * 4, QImage::Format_RGB32);
    // Tested again because this runs later than the check above, perhaps once the application has
    // been destroyed. An image already kept by Dessinee is not used in that case either: the
    // result is a plain background of the right size.
    if (QGuiApplication::instance()) return Dessinee(*decrite);
    QImage fond(decrite->largeur, decrite->hauteur, QImage::Format_RGB32);  // l'application est partie
    fond.fill(VersQColor(decrite->fond));
    return fond;
  });
  return r;
}

}  // namespace

// Prefers the ready-made pixels when they match. The choice is made during this call, so a table
// set afterwards does not affect an image already returned.
Timage ImageIntegree(const std::string& nom) { return Integree(nom, true); }

// Ignores the ready-made images and takes the drawn version, even when a matching one has been
// set.
Timage ImageIntegreeDessinee(const std::string& nom) { return Integree(nom, false); }

// Keeps the pointer without copying the table, which must stay in place, pixels included, as long
// as images taken from it are in use. Call it before ImageIntegree, and not while another thread
// is calling that function, as these two variables have no lock. A count of 0 returns to drawn
// images.
void PoserImagesPretes(const TimagePrete* images, int nombre) {
  imagesPretes = images;
  nombreImagesPretes = nombre;
}
