// La table des genres d'objets, leurs valeurs par défaut et leurs règles de
// calcul : chaque genre construit sa position (ou sa direction, son rayon, ses
// sommets) d'après les objets créés avant lui, et se déclare indéfini quand la
// construction est impossible.
#include "page_engine/genres.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- valeurs par défaut

void DefautsPoint(Tobjet& o) {
  // The label starts as the object's name, so the name must be set before this runs.
  // CalculerMesureLongueur and CalculerMesureAngle later replace that label with the measured
  // value.
  o.etiquette = o.nom.str();
  o.dxEtiquette = 0;
  o.dyEtiquette = 0;
  o.epaisseur = 5;
  o.taillePolice = 11;
}

void TexteVide(Tobjet& o) {
  o.texte.clear();
  o.afficher = true;
}

// Sets the style alone and leaves the thickness at the value it already has; TraitFin also forces
// the thickness to 1.
void TraitPlein(Tobjet& o) { o.styleTrait = 1; }

void TraitFin(Tobjet& o) {
  o.styleTrait = 1;
  o.epaisseur = 1;
}

// Les enregistrements propres, neufs, avec leurs valeurs par défaut. Une image
// naît vide avec son objet.
void NouveauPrisme(Tobjet& o) { o.prisme = std::make_unique<TobjetPrisme>(); }
void NouveauTableau(Tobjet& o) { o.tableau = std::make_unique<TobjetTableau>(); }
void NouveauDiagramme(Tobjet& o) { o.diagramme = std::make_unique<TobjetDiagramme>(); }
void NouveauBlocSolides(Tobjet& o) { o.blocSolides = std::make_unique<TobjetBlocSolides>(); }
void NouvelleGrilleCases(Tobjet& o) { o.grilleCases = std::make_unique<TobjetGrilleCases>(); }

// ---------------------------------------------------------------- règles de calcul

// La droite ou la demi-droite qui part de A vers B : indéfinie quand A et B
// sont confondus.
void DirigerDe(Tobjet& o, const Tobjet& A, const Tobjet& B) {
  o.x = A.x;
  o.y = A.y;
  double dx = B.x - A.x, dy = B.y - A.y;
  // Normaliser changes the local dx, dy only on success. With A (1, 2) and B (4, 6) the vector (3,
  // 4) becomes (0.6, 0.8). On failure the origin has already moved to A, while ux, uy keep their
  // previous values, so readers must test indefini first.
  if (Normaliser(dx, dy)) {
    o.ux = dx;
    o.uy = dy;
  } else {
    o.indefini = true;
  }
}

// Le cercle de centre C passant par P, et sa boîte.
void Arrondir(Tobjet& o, const Tobjet& C, const Tobjet& P) {
  o.x = C.x;
  o.y = C.y;
  // When C and P coincide the radius is 0 and the box shrinks to the centre, but the object stays
  // defined.
  o.rayon = Distance(C.x, C.y, P.x, P.y);
  o.xMin = o.x - o.rayon;
  o.yMin = o.y - o.rayon;
  o.xMax = o.x + o.rayon;
  o.yMax = o.y + o.rayon;
}

// Copies the coordinates instead of linking to the points: after A or B moves, the object must be
// calculated again to follow them.
void Extremites(Tobjet& o, const Tobjet& A, const Tobjet& B) {
  o.xA = A.x;
  o.yA = A.y;
  o.xB = B.x;
  o.yB = B.y;
}

// La droite par le point P, de direction (ux, uy).
void PasserPar(Tobjet& o, const Tobjet& P, double ux, double uy) {
  // The direction is stored as received, without normalising. It must already be a unit vector,
  // because the line equations in geometrie.cpp are used as distances.
  o.x = P.x;
  o.y = P.y;
  o.ux = ux;
  o.uy = uy;
}

void CalculerSegment(Tobjet& o, const Tantecedents& a) { Extremites(o, a[0], a[1]); }

// Serves both the half-line and the line. Only the line's row in the table carries the family
// droite, so only the line can stand where a construction asks for that family.
void CalculerDirection(Tobjet& o, const Tantecedents& a) { DirigerDe(o, a[0], a[1]); }

void CalculerCercle(Tobjet& o, const Tantecedents& a) { Arrondir(o, a[0], a[1]); }

// A quarter turn sends (ux, uy) to (-uy, ux) and keeps its length, so the result is still a unit
// vector: (0.6, 0.8) gives (-0.8, 0.6).
void CalculerPerpendiculaire(Tobjet& o, const Tantecedents& a) { PasserPar(o, a[0], -a[1].uy, a[1].ux); }

void CalculerParallele(Tobjet& o, const Tantecedents& a) { PasserPar(o, a[0], a[1].ux, a[1].uy); }

// Passes through the midpoint, along the vector P1P2 turned a quarter turn and divided by its
// length. For P1 (0, 0) and P2 (6, 8), d is 10, the point is (3, 4) and the direction (-0.8, 0.6).
void CalculerMediatrice(Tobjet& o, const Tantecedents& a) {
  const Tobjet &P1 = a[0], &P2 = a[1];
  o.x = (P1.x + P2.x) / 2;
  o.y = (P1.y + P2.y) / 2;
  const double dx = P2.x - P1.x, dy = P2.y - P1.y;
  const double d = Norme(dx, dy);
  // Points closer than 1e-6 give no usable direction. The midpoint is already stored by then, but
  // ux, uy are left alone.
  if (d < 1e-6) {
    o.indefini = true;
  } else {
    o.ux = -dy / d;
    o.uy = dx / d;
  }
}

// o.t is a fraction of the vector AB and is not clamped: 0 gives A, 1 gives B, 0.5 the midpoint,
// and values outside 0..1 leave the segment. If A and B coincide the point simply sits on them.
void CalculerPointSurDroite(Tobjet& o, const Tantecedents& a) {
  const Tobjet &A = a[0], &B = a[1];
  o.x = A.x + o.t * (B.x - A.x);
  o.y = A.y + o.t * (B.y - A.y);
}

void CalculerIntersection(Tobjet& o, const Tantecedents& a) {
  const Tobjet &D1 = a[0], &D2 = a[1];
  bool paralleles = false;
  // For parallel lines the solver returns before writing x and y, so the point keeps its last
  // position and is only marked undefined.
  IntersectionDroites(o.x, o.y, paralleles, D1.x, D1.y, D1.ux, D1.uy, D2.x, D2.y, D2.ux, D2.uy);
  o.indefini = paralleles;
}

// o.a and o.b are coordinates in the frame with origin O and axes OA and OB, which need not be
// perpendicular or of unit length. With O (0, 0), A (2, 0), B (0, 3), a = 2 and b = 1, the point
// is (4, 3).
void CalculerPointRepere(Tobjet& o, const Tantecedents& a) {
  const Tobjet &O = a[0], &A = a[1], &B = a[2];
  o.x = O.x + o.a * (A.x - O.x) + o.b * (B.x - O.x);
  o.y = O.y + o.a * (A.y - O.y) + o.b * (B.y - O.y);
}

// Shared by genreRotation and genrePointTournant: their rows name different index fields for the
// starting point, but the rule sees it as a[1] in both cases. The angle is in degrees.
void CalculerRotation(Tobjet& o, const Tantecedents& a) {
  Rotation(o.x, o.y, a[0].x, a[0].y, a[1].x, a[1].y, o.angle);
}

// Le point de la demi-droite [OT) à la distance AB de O.
void CalculerReport(Tobjet& o, const Tantecedents& a) {
  const Tobjet &O = a[0], &T = a[1], &A = a[2], &B = a[3];
  const double d1 = Distance(O.x, O.y, T.x, T.y);
  const double d2 = Distance(A.x, A.y, B.x, B.y);
  // d1 is a divisor below, so O and T must be distinct. A zero length AB is accepted and puts the
  // point on O. Example: O (0, 0), T (3, 4) and AB = 10 give d1 = 5 and the point (6, 8).
  if (d1 < 1e-10) {
    o.indefini = true;
  } else {
    o.x = O.x + (T.x - O.x) * d2 / d1;
    o.y = O.y + (T.y - O.y) * d2 / d1;
  }
}

// Un sommet indéfini arrête tout : les suivants gardent leur place.
void CalculerPolygone(Tobjet& o, const Tantecedents& a) {
  // Vertices are numbered from 1. The polygon's row lists no references, so CalculerObjet has
  // checked nothing about them and this loop must do it, going through a.Objet to refuse any
  // vertex not created before the polygon.
  const int n = NombreSommets(o);
  for (int k = 1; k <= n; ++k) {
    const Tobjet* s = a.Objet(o.sommets[k]);
    o.indefini = !s || s->indefini;
    if (o.indefini) return;
    o.xs[k] = s->x;
    o.ys[k] = s->y;
  }
  // Repeats the first vertex after the last so that the outline closes without a special case.
  // With the limit of 40 vertices this writes index 41, which xs and ys must have room for.
  if (n > 0) {
    o.xs[n + 1] = o.xs[1];
    o.ys[n + 1] = o.ys[1];
  }
}

void CalculerSymetriqueAxial(Tobjet& o, const Tantecedents& a) {
  const Tobjet &D = a[0], &P = a[1];
  // The reflection formula needs D.ux, D.uy to be a unit vector, which the rules for lines provide
  // whenever they leave the line defined.
  SymetriqueAxe(o.x, o.y, D.x, D.y, D.ux, D.uy, P.x, P.y);
}

void CalculerArc(Tobjet& o, const Tantecedents& a) {
  // The radius comes from a[1] alone. a[2] is stored as given, without being moved onto the
  // circle, so the end point (xB, yB) may lie off the arc and then only gives its direction from
  // the centre.
  Arrondir(o, a[0], a[1]);
  Extremites(o, a[1], a[2]);
}

void CalculerIntersectionCercles(Tobjet& o, const Tantecedents& a) {
  const Tobjet &C1 = a[0], &C2 = a[1];
  bool aucun = false;
  // One of the two common points is kept, and the order of the circles decides which; see
  // IntersectionCercles.
  IntersectionCercles(o.x, o.y, aucun, C1.x, C1.y, C1.rayon, C2.x, C2.y, C2.rayon);
  o.indefini = aucun;
}

void CalculerMesureLongueur(Tobjet& o, const Tantecedents& a) {
  const Tobjet &A = a[0], &B = a[1];
  o.x = (A.x + B.x) / 2;
  o.y = (A.y + B.y) / 2;
  o.longueur = Distance(A.x, A.y, B.x, B.y);
  // The label is rebuilt at each calculation from the unrounded length, so rounding affects the
  // text and not o.longueur.
  o.etiquette = ArrondiEnTexteVirgule(o.decimales, o.longueur);
}

void CalculerEllipse(Tobjet& o, const Tantecedents& a) {
  const Tobjet &C = a[0], &K = a[1];
  o.x = C.x;
  o.y = C.y;
  o.xCoin = K.x;
  o.yCoin = K.y;
  // K is one corner of the bounding box and the opposite corner is its mirror image through the
  // centre. With centre (10, 10) and K (14, 7), the opposite corner is (6, 13) and the half-axes
  // are da = 4 and db = 3.
  o.xCoinOppose = 2 * o.x - o.xCoin;
  o.yCoinOppose = 2 * o.y - o.yCoin;
  const double da = std::fabs(o.xCoin - o.x), db = std::fabs(o.yCoin - o.y);
  bool demi = true;
  // Chooses the starting end of a half ellipse; the finishing end is its mirror image through the
  // centre. With the numbers above, demiEllipseBas runs from (6, 10) to (14, 10). For another
  // value of cote, the start and end fields are not touched.
  switch (o.cote) {
    case demiEllipseBas: o.xDebut = o.x - da, o.yDebut = o.y; break;
    case demiEllipseHaut: o.xDebut = o.x + da, o.yDebut = o.y; break;
    case demiEllipseGauche: o.xDebut = o.x, o.yDebut = o.y + db; break;
    case demiEllipseDroite: o.xDebut = o.x, o.yDebut = o.y - db; break;
    default: demi = false; break;
  }
  if (demi) {
    o.xFin = 2 * o.x - o.xDebut;
    o.yFin = 2 * o.y - o.yDebut;
  }
}

// D'après les indices gardés à la création, sans relire les noms.
void CalculerMesureAngle(Tobjet& o, const Tantecedents& a) {
  const Tobjet &S = a[0], &A = a[1], &B = a[2];
  o.x = S.x;
  o.y = S.y;
  bool nul = false;
  const double angle = AngleSommet(nul, A.x, A.y, S.x, S.y, B.x, B.y);
  // The sign of the angle is dropped, so the measure lies in 0..180. A side of zero length gives 0
  // and does not make the object undefined.
  o.mesure = nul ? 0 : std::fabs(angle);
  o.etiquette = ArrondiEnTexteVirgule(o.decimales, o.mesure) + "°";
}

void CalculerIntersectionDroiteCercle(Tobjet& o, const Tantecedents& a) {
  const Tobjet &D = a[0], &C = a[1];
  bool aucun = false;
  // The sign +1 keeps the intersection that lies further along the line's direction; reversing
  // that direction would select the other one.
  IntersectionDroiteCercle(+1, o.x, o.y, D.x, D.y, D.ux, D.uy, C.x, C.y, C.rayon, aucun);
  o.indefini = aucun;
}

void CalculerSimilitude(Tobjet& o, const Tantecedents& a) {
  Similitude(o.x, o.y, a[0].x, a[0].y, a[1].x, a[1].y, o.angle, o.rapport);
}

// ---------------------------------------------------------------- la table

using Tdefauts = void (*)(Tobjet&);
using Tcalcul = void (*)(Tobjet&, const Tantecedents&);
using enum Tfamille;

constexpr bool mobile = true, fixe = false;

// These three short builders pair an index field with the family its object must have.
// CalculerObjet follows the field but does not test the family.
constexpr Treference P(int Tobjet::*indice) { return {indice, point}; }
constexpr Treference D(int Tobjet::*indice) { return {indice, droite}; }
constexpr Treference C(int Tobjet::*indice) { return {indice, cercle}; }

constexpr TgenreObjet Ligne(int genre, int classe, Tfamille famille, bool deplacable, Tdefauts defauts,
                            Tcalcul calculer = nullptr, std::initializer_list<Treference> references = {}) {
  TgenreObjet g{genre, classe, famille, deplacable, defauts, 0, {}, calculer};
  // Fills the fixed array and counts as it goes. The table is constexpr, so a row with more than
  // nbMaxReferences entries fails to compile instead of writing past the array.
  for (const Treference& r : references) g.references[g.nbReferences++] = r;
  return g;
}

// Les références sont dans l'ordre des noms que reçoivent les créateurs.
constexpr TgenreObjet genres[] = {
    Ligne(genrePoint, classePoint, point, mobile, DefautsPoint),
    Ligne(genreTexte, classeTexte, aucune, fixe, TexteVide),
    Ligne(genreSegment, classeSegment, aucune, fixe, TraitPlein, CalculerSegment,
          {P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genreDemiDroite, classeDemiDroite, aucune, fixe, TraitFin, CalculerDirection,
          {P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genreCercle, classeCercle, cercle, fixe, TraitFin, CalculerCercle,
          {P(&Tobjet::indiceCentre), P(&Tobjet::indicePoint)}),
    Ligne(genreCadre, classeCadre, aucune, fixe, nullptr),
    Ligne(genreOperation, classeOperation, aucune, fixe, nullptr),
    Ligne(genreDroite, classeDroite, droite, fixe, TraitFin, CalculerDirection,
          {P(&Tobjet::indice1), P(&Tobjet::indice2)}),
    Ligne(genrePointSurDroite, classePoint, point, fixe, DefautsPoint, CalculerPointSurDroite,
          {P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genrePerpendiculaire, classeDroite, droite, fixe, TraitFin, CalculerPerpendiculaire,
          {P(&Tobjet::indice1), D(&Tobjet::indice2)}),
    Ligne(genreIntersection, classePoint, point, fixe, DefautsPoint, CalculerIntersection,
          {D(&Tobjet::indice1), D(&Tobjet::indice2)}),
    Ligne(genrePointRepere, classePoint, point, fixe, DefautsPoint, CalculerPointRepere,
          {P(&Tobjet::indiceO), P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genreRotation, classePoint, point, fixe, DefautsPoint, CalculerRotation,
          {P(&Tobjet::indiceCentre), P(&Tobjet::indicePoint)}),
    Ligne(genreReport, classePoint, point, fixe, DefautsPoint, CalculerReport,
          {P(&Tobjet::indiceO), P(&Tobjet::indiceT), P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genrePolygone, classePolygone, aucune, fixe, TraitPlein, CalculerPolygone),
    Ligne(genreSymetriqueAxial, classePoint, point, fixe, DefautsPoint, CalculerSymetriqueAxial,
          {D(&Tobjet::indiceDroite), P(&Tobjet::indicePoint)}),
    Ligne(genreImage, classeImage, aucune, fixe, nullptr),
    Ligne(genreCurseur, classePoint, point, fixe, DefautsPoint),
    Ligne(genreArc, classeArc, aucune, fixe, TraitFin, CalculerArc,
          {P(&Tobjet::indiceCentre), P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genreIntersectionCercles, classePoint, point, fixe, DefautsPoint, CalculerIntersectionCercles,
          {C(&Tobjet::indice1), C(&Tobjet::indice2)}),
    Ligne(genreMesureLongueur, classePoint, point, fixe, DefautsPoint, CalculerMesureLongueur,
          {P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genrePointGrille, classePoint, point, mobile, DefautsPoint),
    Ligne(genrePrismeGrille, classePrismeGrille, aucune, fixe, NouveauPrisme),
    Ligne(genreImageInterne, classeImageInterne, aucune, fixe, nullptr),
    Ligne(genreCote, classeCote, aucune, fixe, nullptr, CalculerSegment, {P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genreTableau, classeTableau, aucune, fixe, NouveauTableau),
    Ligne(genreDiagramme, classeDiagramme, aucune, fixe, NouveauDiagramme),
    Ligne(genreEllipse, classeEllipse, aucune, fixe, nullptr, CalculerEllipse,
          {P(&Tobjet::indiceCentre), P(&Tobjet::indiceCoin)}),
    Ligne(genreMediatrice, classeDroite, droite, fixe, TraitFin, CalculerMediatrice,
          {P(&Tobjet::indice1), P(&Tobjet::indice2)}),
    Ligne(genreMesureAngle, classePoint, point, fixe, DefautsPoint, CalculerMesureAngle,
          {P(&Tobjet::indiceSommet), P(&Tobjet::indiceA), P(&Tobjet::indiceB)}),
    Ligne(genrePointTournant, classePoint, point, fixe, DefautsPoint, CalculerRotation,
          {P(&Tobjet::indiceCentre), P(&Tobjet::indiceDepart)}),
    Ligne(genreIntersectionDroiteCercle, classePoint, point, fixe, DefautsPoint, CalculerIntersectionDroiteCercle,
          {D(&Tobjet::indiceDroite), C(&Tobjet::indiceCercle)}),
    Ligne(genreBlocSolides, classeBlocSolides, aucune, fixe, NouveauBlocSolides),
    Ligne(genreSimilitude, classePoint, point, fixe, DefautsPoint, CalculerSimilitude,
          {P(&Tobjet::indiceCentre), P(&Tobjet::indicePoint)}),
    Ligne(genreParallele, classeDroite, droite, fixe, TraitFin, CalculerParallele,
          {P(&Tobjet::indice1), D(&Tobjet::indice2)}),
    Ligne(genreGrilleCases, classeGrilleCases, aucune, fixe, NouvelleGrilleCases),
};

// Sizes the lookup arrays and bounds GenreObjet. A genre with a higher code must move this limit,
// otherwise TableCoherente fails and stops the build.
constexpr int dernierGenre = genreGrilleCases;

// Chaque code une fois, dans 1..46 ; la famille des points et la classe des
// points vont ensemble.
constexpr bool TableCoherente() {
  bool vu[dernierGenre + 1] = {};
  for (const TgenreObjet& g : genres) {
    // The range tests come first so that vu is never indexed outside its bounds. Codes without a
    // row are accepted; a duplicate is not.
    if (g.genre < 1 || g.genre > dernierGenre || vu[g.genre]) return false;
    vu[g.genre] = true;
    if ((g.famille == point) != (g.classe == classePoint)) return false;
  }
  return true;
}
static_assert(TableCoherente());

constexpr TgenreObjet sansObjet{};

// Index from code to row, built at compile time. Each slot first points to sansObjet, so a code
// without a row still yields a valid pointer and GenreObjet can dereference it without a test.
constexpr std::array<const TgenreObjet*, dernierGenre + 1> parCode = [] {
  std::array<const TgenreObjet*, dernierGenre + 1> t{};
  for (auto& p : t) p = &sansObjet;
  for (const TgenreObjet& g : genres) t[g.genre] = &g;
  return t;
}();

}  // namespace

const Tobjet* Tantecedents::Objet(int i) const {
  // Accepting only smaller indices rules out self-reference and cycles, and lets one pass in
  // increasing order update everything. For object 5, indices 1 to 4 are allowed.
  if (i < 1 || i >= indice) return nullptr;
  // The leading :: calls the free function; without it the name would resolve to this member.
  return ::Objet(zone, i);
}

const TgenreObjet& GenreObjet(int genre) {
  return genre >= 0 && genre <= dernierGenre ? *parCode[std::size_t(genre)] : sansObjet;
}

Tfamille FamilleDe(const Tobjet& objet) { return GenreObjet(objet.genre).famille; }

bool EstDroite(int genre) { return GenreObjet(genre).famille == droite; }

// Recalculates one object from the current state of those it refers to. They must be up to date
// already, so callers should go through the indices in increasing order.
void CalculerObjet(Tzone* zone, int i) {
  Tobjet* objet = Objet(zone, i);
  if (!objet) return;
  const TgenreObjet& g = GenreObjet(objet->genre);
  if (!g.calculer) return;  // genre sans règle : inchangé
  Tantecedents antecedents{zone, i};
  for (int k = 0; k < g.nbReferences; ++k) {
    // The table gives a pointer to a member, and applying it to this object reads the index stored
    // in that field.
    const Tobjet* r = antecedents.Objet(objet->*g.references[k].indice);
    // Une référence manquante ou indéfinie : l'objet l'est aussi, ses autres champs restent.
    if (!r || r->indefini) {
      objet->indefini = true;
      return;
    }
    antecedents.references[k] = r;
  }
  // Chaque règle repart d'un objet défini, puis teste sa propre condition.
  objet->indefini = false;
  // The rule can use a[k] without a null test for the references listed in the row, since the loop
  // above returned early if one was missing.
  g.calculer(*objet, antecedents);
}
