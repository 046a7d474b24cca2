// Mesures et tests sur les points nommés d'une zone : les vérifications des
// constructions de l'élève les lisent. Un nom absent se lit comme (0, 0).
#include <cmath>

#include "page_engine/genres.h"
#include "page_engine/geometrie.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

struct Tposition {
  double x, y;
};

// A null zone or a missing name gives (0, 0), so the tests below see two missing names as
// coincident points.
Tposition Position(const Tzone* zone, const std::string& nom) {
  return {AbscisseObjet(zone, nom), OrdonneeObjet(zone, nom)};
}

bool Confondus(Tposition p, Tposition q) { return Egal(p.x, q.x) && Egal(p.y, q.y); }

double ProduitVectoriel(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

}  // namespace

double DistancePoints(const Tzone* zone, const std::string& a, const std::string& b) {
  const Tposition A = Position(zone, a), B = Position(zone, b);
  return Distance(A.x, A.y, B.x, B.y);
}

double EcartPointDroite(const Tzone* zone, const std::string& p, const std::string& a, const std::string& b) {
  const Tposition P = Position(zone, p), A = Position(zone, a), B = Position(zone, b);
  double dx = B.x - A.x, dy = B.y - A.y;
  // With a and b coincident there is no direction to normalise: the result is 0, the same as for a
  // point on the line.
  if (!Normaliser(dx, dy)) return 0;
  return DistancePointDroite(P.x, P.y, A.x, A.y, dx, dy);
}

// Par l'arc cosinus gardé : un cosinus un peu au-delà de -1 donne 180, et un
// sommet confondu avec l'un des points donne 0 (qui ne passe aucun test d'angle).
double MesurerAngle(const Tzone* zone, const std::string& a, const std::string& o, const std::string& b) {
  return std::fabs(MesurerAngleOriente(zone, a, o, b));
}

double MesurerAngleOriente(const Tzone* zone, const std::string& a, const std::string& o,
                           const std::string& b) {
  const Tposition A = Position(zone, a), O = Position(zone, o), B = Position(zone, b);
  bool nul = false;
  const double angle = AngleSommet(nul, A.x, A.y, O.x, O.y, B.x, B.y);
  return nul ? 0 : angle;
}

// The product is twice the area of the triangle, not a distance, so the tolerance tightens as the
// points spread: with a (0, 0) and c (5, 0.009), b (1, 0) gives 0.009 and passes, b (10, 0) gives
// 0.09 and fails.
bool PointsAlignes(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c) {
  const Tposition A = Position(zone, a), B = Position(zone, b), C = Position(zone, c);
  return std::fabs((C.x - A.x) * (B.y - A.y) - (B.x - A.x) * (C.y - A.y)) < 0.01;
}

// The vectors are not normalised, so their lengths weigh on the tolerance, and a pair of
// coincident points gives a null vector, hence true.
bool DroitesParalleles(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c,
                       const std::string& d) {
  const Tposition A = Position(zone, a), B = Position(zone, b), C = Position(zone, c), D = Position(zone, d);
  return std::fabs(ProduitVectoriel(B.x - A.x, B.y - A.y, D.x - C.x, D.y - C.y)) < 1e-6;
}

bool PointsConfondus(const Tzone* zone, const std::string& a, const std::string& b) {
  return Confondus(Position(zone, a), Position(zone, b));
}

// The tolerance is a square in zone units, not a disc: gaps of 0.14 on both axes pass although the
// points are about 0.2 apart.
bool PointsProches(const Tzone* zone, const std::string& a, const std::string& b) {
  const Tposition A = Position(zone, a), B = Position(zone, b);
  return std::fabs(A.x - B.x) < 0.15 && std::fabs(A.y - B.y) < 0.15;
}

bool MemeSegment(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d) {
  const Tposition A = Position(zone, a), B = Position(zone, b), C = Position(zone, c), D = Position(zone, d);
  // Returning at once loses nothing: if a matches both c and d, these coincide and the other
  // pairing would give the same answer.
  if (Confondus(A, D)) return Confondus(B, C);
  if (Confondus(A, C)) return Confondus(B, D);
  return false;
}

// Only the sign of the dot product counts: (1, 0) and (1, 5) give 1, hence true, while a right
// angle or a null vector gives 0, hence false.
bool MemeSens(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c,
              const std::string& d) {
  const Tposition A = Position(zone, a), B = Position(zone, b), C = Position(zone, c), D = Position(zone, d);
  return (B.x - A.x) * (D.x - C.x) + (B.y - A.y) * (D.y - C.y) > 0;
}

bool VraiTriangle(const Tzone* zone, const std::string& a, const std::string& b, const std::string& c) {
  if (PointsConfondus(zone, a, b)) return false;
  // This also rejects c placed on a or b, since the product is then zero.
  return !PointsAlignes(zone, a, b, c);
}

// Mêmes sommets dans le même ordre circulaire, dans un sens ou dans l'autre,
// à partir de n'importe quel sommet ; seul le premier départ trouvé est essayé.
bool MemePolygone(const Tzone* zone, const std::string& p, const std::string& q) {
  // A missing name gives index 0, for which Objet returns nullptr: here it makes the test false
  // instead of reading as (0, 0).
  const Tobjet* P = Objet(zone, IndiceObjet(zone, p));
  const Tobjet* Q = Objet(zone, IndiceObjet(zone, q));
  if (!P || !Q) return false;
  const int n = NombreSommets(*P);
  if (n != NombreSommets(*Q) || n == 0) return false;
  auto sommetP = [&](int k) { return Tposition{P->xs[k], P->ys[k]}; };
  auto sommetQ = [&](int k) { return Tposition{Q->xs[k], Q->ys[k]}; };
  // Ranks run from 1 to n; adding n keeps the remainder positive when stepping back: with n = 4,
  // rank 1 and step -1 give 3 % 4 + 1 = 4.
  auto suivant = [n](int k, int pas) { return (k - 1 + pas + n) % n + 1; };

  int i = 0;
  for (int k = 1; k <= n && i == 0; ++k)
    if (Confondus(sommetP(1), sommetQ(k))) i = k;
  if (i == 0) return false;
  // A single vertex has no second one to give the direction.
  if (n == 1) return true;
  int pas;
  if (Confondus(sommetP(2), sommetQ(suivant(i, 1))))
    pas = 1;
  else if (Confondus(sommetP(2), sommetQ(suivant(i, -1))))
    pas = -1;
  else
    return false;
  // Vertex 2 is already matched, so j starts there: with n = 4, i = 3 and step -1, j is 2, then
  // vertices 3 and 4 are compared with 1 and 4.
  int j = suivant(i, pas);
  for (int k = 3; k <= n; ++k) {
    j = suivant(j, pas);
    if (!Confondus(sommetP(k), sommetQ(j))) return false;
  }
  return true;
}
