// Calcul des objets dépendants : chaque genre construit sa position (ou sa
// direction, son rayon, ses sommets) d'après les objets créés avant lui, et se
// déclare indéfini quand la construction est impossible.
#include <cmath>
#include <initializer_list>

#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"

namespace {

// Un objet référencé : créé avant l'objet i (l'indice 0 et tout indice qui ne
// précède pas i ne mènent à rien).
const Tobjet* Reference(const Tzone* zone, int i, int indice) {
  // Demanding an index below i rules out cycles and self-reference: recomputing objects in
  // ascending index order means that whatever object i reads has already been brought up to date.
  if (indice < 1 || indice >= i) return nullptr;
  return Objet(zone, indice);
}

// Les indices des objets dont dépend un objet.
struct Treferences {
  int indices[4] = {};
  int nombre = 0;
  Treferences() = default;
  Treferences(std::initializer_list<int> liste) {
    // Values past the fourth are dropped without a signal. A rule needing five references must
    // first enlarge the array, otherwise the fifth would escape the check in ReferenceIndefinie.
    for (int indice : liste)
      if (nombre < 4) indices[nombre++] = indice;
  }
};

// Vrai quand l'une des références manque ou est indéfinie.
bool ReferenceIndefinie(const Tzone* zone, int i, const Treferences& r) {
  for (int k = 0; k < r.nombre; ++k) {
    const Tobjet* objet = Reference(zone, i, r.indices[k]);
    // The null test has to come first, since Reference gives nullptr for an index that is 0 or not
    // below i. An empty list yields false.
    if (!objet || objet->indefini) return true;
  }
  return false;
}

// Les références d'un objet de ce genre ; faux pour les genres sans règle de
// calcul (et pour le polygone, traité à part).
bool References(const Tobjet& o, Treferences& indices) {
  // Each index that CalculerObjet reads through R for a genre must be listed here for that genre,
  // because this list is what gets checked before R dereferences. The order inside a list has no
  // effect on that check.
  switch (o.genre) {
    case genreSegment:
    case genreDemiDroite:
    case genrePointSurDroite:
    case genreMesureLongueur:
    case genreCote:
      indices = {o.indiceA, o.indiceB};
      return true;
    case genreCercle:
    case genreRotation:
    case genreSimilitude:
      indices = {o.indiceCentre, o.indicePoint};
      return true;
    case genreDroite:
    case genrePerpendiculaire:
    case genreParallele:
    case genreMediatrice:
    case genreIntersection:
    case genreIntersectionCercles:
      indices = {o.indice1, o.indice2};
      return true;
    case genrePointRepere:
      indices = {o.indiceO, o.indiceA, o.indiceB};
      return true;
    case genreReport:
      indices = {o.indiceA, o.indiceB, o.indiceO, o.indiceT};
      return true;
    case genreSymetriqueAxial:
      indices = {o.indiceDroite, o.indicePoint};
      return true;
    case genreArc:
      indices = {o.indiceCentre, o.indiceA, o.indiceB};
      return true;
    case genreEllipse:
      indices = {o.indiceCentre, o.indiceCoin};
      return true;
    case genreMesureAngle:
      indices = {o.indiceSommet, o.indiceA, o.indiceB};
      return true;
    case genrePointTournant:
      indices = {o.indiceCentre, o.indiceDepart};
      return true;
    case genreIntersectionDroiteCercle:
      indices = {o.indiceCercle, o.indiceDroite};
      return true;
    default:
      return false;
  }
}

// Copies the vertices' current coordinates into slots 1 to n. If vertex 3 of 4 is undefined, slots
// 1 and 2 hold new values while 3, 4 and the closing slot keep old ones, so the coordinates mean
// something only when indefini is false. With no vertices the polygon ends up defined.
void CalculerPolygone(const Tzone* zone, int i, Tobjet& o) {
  const int n = NombreSommets(o);
  o.indefini = false;
  for (int k = 1; k <= n; ++k) {
    const Tobjet* s = Reference(zone, i, o.sommets[k]);
    // Un sommet indéfini arrête tout : les suivants gardent leur place.
    o.indefini = !s || s->indefini;
    if (o.indefini) return;
    o.xs[k] = s->x;
    o.ys[k] = s->y;
  }
  // The first vertex is repeated in slot n + 1, so side k runs from slot k to slot k + 1 for each
  // k up to n, without wrapping round. Both arrays therefore need one slot more than the largest
  // vertex count.
  if (n > 0) {
    o.xs[n + 1] = o.xs[1];
    o.ys[n + 1] = o.ys[1];
  }
}

// La droite ou la demi-droite qui part de A vers B : indéfinie quand A et B
// sont confondus.
void DirigerDe(Tobjet& o, const Tobjet& A, const Tobjet& B) {
  o.x = A.x;
  o.y = A.y;
  // The direction is worked out in local variables, so on failure ux and uy keep their former
  // values although x and y have already moved to A.
  double dx = B.x - A.x, dy = B.y - A.y;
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
  // The box below is built from this radius and the centre just stored, so they come first. With C
  // (1, 1) and P (4, 5) the radius is 5 and the box runs from -4 to 6 on both axes.
  o.rayon = Distance(C.x, C.y, P.x, P.y);
  o.xMin = o.x - o.rayon;
  o.yMin = o.y - o.rayon;
  o.xMax = o.x + o.rayon;
  o.yMax = o.y + o.rayon;
}

// Copies the two ends in the order given, without sorting them: xA may be greater than xB.
void Extremites(Tobjet& o, const Tobjet& A, const Tobjet& B) {
  o.xA = A.x;
  o.yA = A.y;
  o.xB = B.x;
  o.yB = B.y;
}

}  // namespace

// Recomputes object i alone; objects built on it stay stale until they are recomputed in turn. An
// undefined reference makes its dependents undefined, and they recover by themselves at a later
// call once the reference is defined again.
void CalculerObjet(Tzone* zone, int i) {
  Tobjet* objet = Objet(zone, i);
  if (!objet) return;
  Tobjet& o = *objet;
  // Polygons leave before the common path because their vertex count is variable, whereas
  // Treferences holds at most four indices.
  if (o.genre == genrePolygone) {
    CalculerPolygone(zone, i, o);
    return;
  }
  Treferences indices;
  if (!References(o, indices)) return;  // genre sans règle : inchangé
  if (ReferenceIndefinie(zone, i, indices)) {
    o.indefini = true;
    return;
  }
  // Chaque règle repart d'un objet défini, puis teste sa propre condition.
  o.indefini = false;
  // R dereferences without a test. It is valid only after ReferenceIndefinie has returned false,
  // and only for indices that References lists for this genre.
  auto R = [&](int indice) -> const Tobjet& { return *Reference(zone, i, indice); };

  switch (o.genre) {
    case genreSegment:
    case genreCote:
      Extremites(o, R(o.indiceA), R(o.indiceB));
      break;
    case genreDemiDroite:
      DirigerDe(o, R(o.indiceA), R(o.indiceB));
      break;
    case genreCercle:
      Arrondir(o, R(o.indiceCentre), R(o.indicePoint));
      break;
    case genreDroite:
      DirigerDe(o, R(o.indice1), R(o.indice2));
      break;
    case genrePerpendiculaire: {
      const Tobjet &P = R(o.indice1), &D = R(o.indice2);
      o.x = P.x;
      o.y = P.y;
      // A quarter turn of D's direction: (0.6, 0.8) becomes (-0.8, 0.6). The length is unchanged,
      // so there is nothing to normalise and no failure case.
      o.ux = -D.uy;
      o.uy = D.ux;
      break;
    }
    case genreParallele: {
      const Tobjet &P = R(o.indice1), &D = R(o.indice2);
      o.x = P.x;
      o.y = P.y;
      o.ux = D.ux;
      o.uy = D.uy;
      break;
    }
    case genreMediatrice: {
      const Tobjet &P1 = R(o.indice1), &P2 = R(o.indice2);
      o.x = (P1.x + P2.x) / 2;
      o.y = (P1.y + P2.y) / 2;
      const double dx = P2.x - P1.x, dy = P2.y - P1.y;
      const double d = Norme(dx, dy);
      // Below this distance the division would give a meaningless direction. For P1 (0, 0) and P2
      // (6, 8), d is 10, the midpoint (3, 4) and the direction (-0.8, 0.6).
      if (d < 1e-6) {
        o.indefini = true;
      } else {
        o.ux = -dy / d;
        o.uy = dx / d;
      }
      break;
    }
    case genrePointSurDroite: {
      const Tobjet &A = R(o.indiceA), &B = R(o.indiceB);
      // t is not clamped: 0 gives A, 1 gives B, 0.5 the middle, and values outside that range fall
      // beyond the ends. When A and B coincide the point is simply A, still defined.
      o.x = A.x + o.t * (B.x - A.x);
      o.y = A.y + o.t * (B.y - A.y);
      break;
    }
    case genreIntersection: {
      const Tobjet &D1 = R(o.indice1), &D2 = R(o.indice2);
      bool paralleles = false;
      IntersectionDroites(o.x, o.y, paralleles, D1.x, D1.y, D1.ux, D1.uy, D2.x, D2.y, D2.ux, D2.uy);
      o.indefini = paralleles;
      break;
    }
    case genrePointRepere: {
      const Tobjet &O = R(o.indiceO), &A = R(o.indiceA), &B = R(o.indiceB);
      // a and b are coordinates along OA and OB, which need be neither perpendicular nor of unit
      // length. With O (0, 0), A (2, 0), B (2, 2), a = 1 and b = 3, the result is (8, 6).
      o.x = O.x + o.a * (A.x - O.x) + o.b * (B.x - O.x);
      o.y = O.y + o.a * (A.y - O.y) + o.b * (B.y - O.y);
      break;
    }
    case genreRotation: {
      const Tobjet &C = R(o.indiceCentre), &P = R(o.indicePoint);
      Rotation(o.x, o.y, C.x, C.y, P.x, P.y, o.angle);
      break;
    }
    case genreReport: {
      const Tobjet &A = R(o.indiceA), &B = R(o.indiceB), &O = R(o.indiceO), &T = R(o.indiceT);
      const double d1 = Distance(O.x, O.y, T.x, T.y);
      const double d2 = Distance(A.x, A.y, B.x, B.y);
      // Only d1 is a divisor, so only O and T coinciding is a failure; a zero AB places the point
      // on O. With O (0, 0), T (4, 0) and AB = 10, x is 4 * 10 / 4 = 10.
      if (d1 < 1e-10) {
        o.indefini = true;
      } else {
        o.x = O.x + (T.x - O.x) * d2 / d1;
        o.y = O.y + (T.y - O.y) * d2 / d1;
      }
      break;
    }
    case genreSymetriqueAxial: {
      const Tobjet &D = R(o.indiceDroite), &P = R(o.indicePoint);
      SymetriqueAxe(o.x, o.y, D.x, D.y, D.ux, D.uy, P.x, P.y);
      break;
    }
    case genreArc: {
      const Tobjet &A = R(o.indiceA), &B = R(o.indiceB);
      // The radius comes from A alone. B is stored as given, so it lies on the circle only if it
      // is as far from the centre as A. The box is that of the whole circle, not of the arc.
      Arrondir(o, R(o.indiceCentre), A);
      Extremites(o, A, B);
      break;
    }
    case genreIntersectionCercles: {
      const Tobjet &C1 = R(o.indice1), &C2 = R(o.indice2);
      bool aucun = false;
      IntersectionCercles(o.x, o.y, aucun, C1.x, C1.y, C1.rayon, C2.x, C2.y, C2.rayon);
      o.indefini = aucun;
      break;
    }
    case genreMesureLongueur: {
      const Tobjet &A = R(o.indiceA), &B = R(o.indiceB);
      o.x = (A.x + B.x) / 2;
      o.y = (A.y + B.y) / 2;
      o.longueur = Distance(A.x, A.y, B.x, B.y);
      // Rounding affects the label only; longueur keeps the unrounded distance.
      o.etiquette = ArrondiEnTexteVirgule(o.decimales, o.longueur);
      break;
    }
    case genreEllipse: {
      const Tobjet &C = R(o.indiceCentre), &K = R(o.indiceCoin);
      o.x = C.x;
      o.y = C.y;
      o.xCoin = K.x;
      o.yCoin = K.y;
      o.xCoinOppose = 2 * o.x - o.xCoin;
      o.yCoinOppose = 2 * o.y - o.yCoin;
      const double a = std::fabs(o.xCoin - o.x), b = std::fabs(o.yCoin - o.y);
      bool demi = true;
      // Each half starts at one end of its axis and, with y pointing up, runs anticlockwise. For
      // centre (2, 1) and corner (5, 3), a is 3 and b is 2: the lower half starts at (-1, 1) and
      // ends at (5, 1). Any other cote leaves the start and end fields untouched.
      switch (o.cote) {
        case demiEllipseBas: o.xDebut = o.x - a, o.yDebut = o.y; break;
        case demiEllipseHaut: o.xDebut = o.x + a, o.yDebut = o.y; break;
        case demiEllipseGauche: o.xDebut = o.x, o.yDebut = o.y + b; break;
        case demiEllipseDroite: o.xDebut = o.x, o.yDebut = o.y - b; break;
        default: demi = false; break;
      }
      if (demi) {
        o.xFin = 2 * o.x - o.xDebut;
        o.yFin = 2 * o.y - o.yDebut;
      }
      break;
    }
    case genreMesureAngle: {
      // D'après les indices gardés à la création, sans relire les noms.
      const Tobjet &S = R(o.indiceSommet), &A = R(o.indiceA), &B = R(o.indiceB);
      o.x = S.x;
      o.y = S.y;
      bool nul = false;
      const double angle = AngleSommet(nul, A.x, A.y, S.x, S.y, B.x, B.y);
      // When nul is set the measure becomes 0 and the object stays defined, unlike the
      // constructions that turn undefined. The absolute value drops the orientation of the angle.
      o.mesure = nul ? 0 : std::fabs(angle);
      o.etiquette = ArrondiEnTexteVirgule(o.decimales, o.mesure) + "°";
      break;
    }
    case genrePointTournant: {
      const Tobjet &C = R(o.indiceCentre), &D = R(o.indiceDepart);
      // The turn is applied to the starting point each time, not to the previous position, so
      // rounding errors do not build up as angle changes.
      Rotation(o.x, o.y, C.x, C.y, D.x, D.y, o.angle);
      break;
    }
    case genreIntersectionDroiteCercle: {
      const Tobjet &C = R(o.indiceCercle), &D = R(o.indiceDroite);
      bool aucun = false;
      IntersectionDroiteCercle(+1, o.x, o.y, D.x, D.y, D.ux, D.uy, C.x, C.y, C.rayon, aucun);
      o.indefini = aucun;
      break;
    }
    case genreSimilitude: {
      const Tobjet &C = R(o.indiceCentre), &P = R(o.indicePoint);
      Similitude(o.x, o.y, C.x, C.y, P.x, P.y, o.angle, o.rapport);
      break;
    }
    // Genres without a rule have already returned above. A genre added to References but not to
    // this switch would end here, marked defined with its old coordinates.
    default:
      break;
  }
}
