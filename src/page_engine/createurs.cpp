// Créateurs des points, des points dépendants, des lignes, des courbes, des
// polygones, et liste des aimants.
#include "page_engine/createurs.h"

#include <initializer_list>
#include <vector>

#include "page_engine/genres.h"
#include "page_engine/objets.h"
#include "page_engine/primitives.h"
#include "page_engine/tableaux.h"

namespace {

// L'indice du premier objet qui porte le nom, cherché une fois pour toutes.
int Indice(const Tzone* zone, const std::string& nom) { return IndiceObjet(zone, Court(nom)); }

// Le dernier objet ajouté est calculé d'après ceux dont il dépend.
void Calculer(Tzone* zone) { CalculerObjet(zone, zone->nbObjets); }

// Les noms d'une liste séparée par des espaces, dans l'ordre. Deux espaces de
// suite, ou une espace en tête ou en fin, donneraient un nom vide : il ne
// désigne rien et il est sauté.
std::vector<std::string> NomsDeListe(const std::string& liste) {
  std::vector<std::string> noms;
  std::size_t debut = 0;
  // The added space makes find succeed on each pass, so the last name is cut out like the others
  // and npos never reaches the arithmetic below. With "A  B" the text is "A  B ": A is taken at 0,
  // the empty gap at 2 is skipped, B is taken at 3, and debut becomes 5, the size, which ends the
  // loop. An empty list gives no names.
  const std::string texte = liste + " ";
  while (debut < texte.size()) {
    const std::size_t espace = texte.find(' ', debut);
    if (espace > debut) noms.push_back(texte.substr(debut, espace - debut));
    debut = espace + 1;
  }
  return noms;
}

// Un point neuf : couleur, étiquette et ses décalages, fixe sauf demande.
Tobjet* NouveauPoint(Tzone* zone, const std::string& nom, int genre, double dx, double dy, TCouleur couleur,
                     bool deplacable = false) {
  // The name goes through Court here as it does in Indice, so a later search by the same name
  // compares like with like. A null result is handed on, and callers must test it before writing
  // any field.
  Tobjet* o = AjouterObjet(zone, Court(nom), genre);
  if (!o) return nullptr;
  o->dxEtiquette = dx;
  o->dyEtiquette = dy;
  o->couleur = couleur;
  o->deplacable = deplacable;
  return o;
}

// Une ligne neuve : couleur, style et épaisseur.
Tobjet* NouvelleLigne(Tzone* zone, const std::string& nom, int genre, TCouleur couleur, int style,
                      int epaisseur) {
  // Same contract as NouveauPoint: null when no object was added. Only the drawing attributes are
  // set; references and values of the genre are left to the caller.
  Tobjet* o = AjouterObjet(zone, Court(nom), genre);
  if (!o) return nullptr;
  o->couleur = couleur;
  o->styleTrait = style;
  o->epaisseur = epaisseur;
  return o;
}

// Rien de plus à remplir.
struct Taucun {
  // Default for Remplir, so that ConstruireAvec can call remplir without a test even when a genre
  // has no value of its own.
  void operator()(Tobjet&) const {}
};

// Un objet construit sur d'autres, nommés dans l'ordre des références de la
// ligne de son genre. Les noms sont cherchés avant l'ajout (un objet ne se
// nomme pas lui-même) ; un objet nommé qui n'est pas de la famille attendue
// (un point, une droite, un cercle) ne compte pas plus qu'un nom absent : la
// référence reste vide et l'objet construit est indéfini. Puis remplir pose
// les valeurs propres, et l'objet est calculé.
template <class Nouveau, class Remplir>
void ConstruireAvec(Tzone* zone, int genre, std::initializer_list<std::string> noms, Nouveau nouveau,
                    Remplir remplir) {
  // The genre's row drives the whole construction: how many references there are, which family
  // each must belong to, and, through a pointer to member, which field of the object receives each
  // index.
  const TgenreObjet& g = GenreObjet(genre);
  // Starting from zeros means that a list shorter than the genre expects leaves its missing
  // references empty. A longer one is cut by the break below.
  int indices[nbMaxReferences] = {};
  int k = 0;
  for (const std::string& nom : noms) {
    if (k >= g.nbReferences) break;
    const int i = Indice(zone, nom);
    const Tobjet* r = Objet(zone, i);
    // Each name is tested against the family at its own position, so the order of names written in
    // a creator must match the order in the genre's row. A name of the wrong family becomes 0, the
    // same value as no object.
    indices[k] = r && FamilleDe(*r) == g.references[k].famille ? i : 0;
    ++k;
  }
  // Creation waits until the indices are known. If it fails, the return must come before Calculer,
  // which works on the last object of the zone and would otherwise recalculate an unrelated one.
  Tobjet* o = nouveau();
  if (!o) return;
  // Writes the empty references too, so each reference field of the genre is set explicitly,
  // whatever the number of names given.
  for (k = 0; k < g.nbReferences; ++k) o->*g.references[k].indice = indices[k];
  // Must run before Calculer, so that values such as t, angle or the coefficients are in place for
  // the calculation. It must not add objects either, since Calculer takes the last one.
  remplir(*o);
  Calculer(zone);
}

template <class Remplir = Taucun>
void Construire(Tzone* zone, const std::string& nom, int genre, std::initializer_list<std::string> noms,
                Remplir remplir = {}) {
  // Capturing by reference works because ConstruireAvec calls the lambda before it returns; the
  // lambda must not be stored.
  ConstruireAvec(zone, genre, noms, [&] { return AjouterObjet(zone, Court(nom), genre); }, remplir);
}

// Un point construit : étiquette décalée, couleur ; fixe.
template <class Remplir = Taucun>
void PointConstruit(Tzone* zone, const std::string& nom, int genre, std::initializer_list<std::string> noms,
                    double dx, double dy, TCouleur couleur, Remplir remplir = {}) {
  // Passing a lambda rather than a ready point delays the creation until after the name search.
  // The point starts fixed; a genre that can be dragged has to say so in remplir, as
  // AjouterPointTournant does.
  ConstruireAvec(zone, genre, noms, [&] { return NouveauPoint(zone, nom, genre, dx, dy, couleur); }, remplir);
}

// Une ligne ou une courbe construite : couleur, style, épaisseur.
template <class Remplir = Taucun>
void LigneConstruite(Tzone* zone, const std::string& nom, int genre, std::initializer_list<std::string> noms,
                     TCouleur couleur, int style, int epaisseur, Remplir remplir = {}) {
  ConstruireAvec(zone, genre, noms, [&] { return NouvelleLigne(zone, nom, genre, couleur, style, epaisseur); },
                 remplir);
}

void AjouterListe(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur,
                  bool ouvert) {
  // Les sommets sont cherchés avant l'ajout : un polygone ne se nomme pas lui-même.
  std::vector<int> sommets;
  // Unlike DefinirAimants, this loop does not drop a name that finds nothing: its index is kept in
  // sequence and handed to AjouterSommet with the others.
  for (const std::string& n : NomsDeListe(liste)) sommets.push_back(Indice(zone, n));
  Tobjet* o = NouvelleLigne(zone, nom, genrePolygone, couleur, styleTraitPlein, 1);
  if (!o) return;
  o->remplissage = 0;
  o->ouvert = ouvert;
  // The count has to be zero before the first AjouterSommet, and Calculer comes only after the
  // last one so that it sees the complete list of vertices.
  o->nbSommets = 0;
  // Au-delà de 40 sommets, les suivants sont refusés.
  for (int indice : sommets)
    if (!AjouterSommet(*o, indice)) break;
  Calculer(zone);
}

// Un point de genre genrePoint (sans règle de calcul).
void PointComplet(Tzone* zone, const std::string& nom, const std::string& etiquette, double x, double y,
                  double dx, double dy, TCouleur couleur, int epaisseur, bool deplacable) {
  // The coordinates are given rather than derived, so there is no call to Calculer, unlike the
  // points built by ConstruireAvec.
  Tobjet* o = NouveauPoint(zone, nom, genrePoint, dx, dy, couleur, deplacable);
  if (!o) return;
  o->etiquette = etiquette;
  o->x = x;
  o->y = y;
  o->epaisseur = epaisseur;
}

}  // namespace

// ---------------------------------------------------------------- points

void AjouterPointComplet(Tzone* zone, const std::string& nom, const std::string& etiquette, double x, double y,
                         double dx, double dy, TCouleur couleur, int epaisseur) {
  PointComplet(zone, nom, etiquette, x, y, dx, dy, couleur, epaisseur, false);
}

// The label is the name exactly as given; only the object's own name passes through Court.
void AjouterPoint(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double dx, double dy) {
  PointComplet(zone, nom, nom, x, y, dx, dy, couleur, 5, false);
}

// The only creator that asks PointComplet for a draggable point. The label has no offset.
void AjouterPointLibre(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y) {
  PointComplet(zone, nom, nom, x, y, 0, 0, couleur, 5, true);
}

// Only the label is empty: the point keeps its name, so other constructions can still refer to it.
void AjouterPointSansEtiquette(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y) {
  PointComplet(zone, nom, "", x, y, 0, 0, couleur, 5, false);
}

void AjouterPetitPoint(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double dx,
                       double dy) {
  PointComplet(zone, nom, nom, x, y, dx, dy, couleur, 1, false);
}

void AjouterCurseur(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double min,
                    double max, double pas, double dx, double dy) {
  // Draggable from the start. The position and the bounds are stored as given, without calculation
  // or adjustment here, so the caller supplies a starting position that agrees with min, max and
  // pas.
  Tobjet* o = NouveauPoint(zone, nom, genreCurseur, dx, dy, couleur, true);
  if (!o) return;
  o->x = x;
  o->y = y;
  o->min = min;
  o->max = max;
  o->pas = pas;
}

void AjouterPointGrille(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double xMin,
                        double xMax, double pasX, double yMin, double yMax, double pasY, double dx, double dy) {
  // Each axis has its own bounds and step. As with AjouterCurseur, the starting position is stored
  // as received and is not brought onto the grid here.
  Tobjet* o = NouveauPoint(zone, nom, genrePointGrille, dx, dy, couleur, true);
  if (!o) return;
  o->x = x;
  o->y = y;
  o->xMin = xMin;
  o->xMax = xMax;
  o->pasX = pasX;
  o->yMin = yMin;
  o->yMax = yMax;
  o->pasY = pasY;
}

// ---------------------------------------------------------------- points dépendants

void AjouterPointSurDroite(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                           double t, double dx, double dy, TCouleur couleur) {
  // t places the point along the line from a, where t is 0, to b, where t is 1. Values outside 0
  // to 1 fall beyond the segment, which AjouterSymetriqueCentral relies on.
  PointConstruit(zone, nom, genrePointSurDroite, {a, b}, dx, dy, couleur, [=](Tobjet& o) { o.t = t; });
}

void AjouterMilieu(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b, double dx,
                   double dy, TCouleur couleur) {
  // Half way from a to b: abscissas 2 and 6 give 2 + 0.5 × 4 = 4. The genre stays that of a point
  // on a line, so there is no separate midpoint genre to handle.
  AjouterPointSurDroite(zone, nom, a, b, 0.5, dx, dy, couleur);
}

void AjouterSymetriqueCentral(Tzone* zone, const std::string& nom, const std::string& centre,
                              const std::string& point, double dx, double dy, TCouleur couleur) {
  // The centre must come first, as the origin of t. With the centre at 3 and the point at 5, t =
  // -1 gives 3 - 2 = 1. Swapping the names would reflect the centre through the point instead.
  AjouterPointSurDroite(zone, nom, centre, point, -1, dx, dy, couleur);
}

void AjouterPointRepere(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                        const std::string& b, double coefA, double coefB, double dx, double dy, TCouleur couleur) {
  // The point is o + coefA (a - o) + coefB (b - o). In the lambda, p is the new object, while o, a
  // and b outside it are the names of the reference points.
  PointConstruit(zone, nom, genrePointRepere, {o, a, b}, dx, dy, couleur, [=](Tobjet& p) {
    p.a = coefA;
    p.b = coefB;
  });
}

void AjouterCentreGravite(Tzone* zone, const std::string& nom, const std::string& p1, const std::string& p2,
                          const std::string& p3, double dx, double dy, TCouleur couleur) {
  // Written 1.0 / 3 because 1 / 3 is an integer division giving 0, which would put the point on
  // p1. With (0, 0), (3, 0) and (0, 3) the result is (1, 1).
  AjouterPointRepere(zone, nom, p1, p2, p3, 1.0 / 3, 1.0 / 3, dx, dy, couleur);
}

void AjouterQuatriemeSommet(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                            const std::string& b, double dx, double dy, TCouleur couleur) {
  // Coefficients 1 and 1 give a + b - o, the vertex opposite o in the parallelogram. From o (0,
  // 0), a (4, 0) and b (1, 2) comes (5, 2).
  AjouterPointRepere(zone, nom, o, a, b, 1, 1, dx, dy, couleur);
}

void AjouterRotation(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                     double angle, double dx, double dy, TCouleur couleur) {
  PointConstruit(zone, nom, genreRotation, {centre, point}, dx, dy, couleur, [=](Tobjet& o) { o.angle = angle; });
}

void AjouterPointTournant(Tzone* zone, const std::string& nom, const std::string& centre,
                          const std::string& depart, double angleMin, double angleMax, double pas, double angle,
                          double dx, double dy, TCouleur couleur) {
  PointConstruit(zone, nom, genrePointTournant, {centre, depart}, dx, dy, couleur, [=](Tobjet& o) {
    // Overrides the fixed state set by NouveauPoint. The starting angle is stored without being
    // compared with angleMin and angleMax here.
    o.deplacable = true;
    o.angleMin = angleMin;
    o.angleMax = angleMax;
    o.pas = pas;
    o.angle = angle;
  });
}

void AjouterSimilitude(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                       double angle, double rapport, double dx, double dy, TCouleur couleur) {
  PointConstruit(zone, nom, genreSimilitude, {centre, point}, dx, dy, couleur, [=](Tobjet& o) {
    o.angle = angle;
    o.rapport = rapport;
  });
}

void ReporterLongueur(Tzone* zone, const std::string& nom, const std::string& o, const std::string& t,
                      const std::string& a, const std::string& b, double dx, double dy, TCouleur couleur) {
  PointConstruit(zone, nom, genreReport, {o, t, a, b}, dx, dy, couleur);
}

void AjouterIntersection(Tzone* zone, const std::string& nom, const std::string& droite1,
                         const std::string& droite2, double dx, double dy, TCouleur couleur) {
  // Both names must be those of lines, with their punctuation when AjouterDroite made them: for
  // the lines through A, B and C, D, pass "(AB)" and "(CD)".
  PointConstruit(zone, nom, genreIntersection, {droite1, droite2}, dx, dy, couleur);
}

void AjouterSymetriqueAxial(Tzone* zone, const std::string& nom, const std::string& droite,
                            const std::string& point, double dx, double dy, TCouleur couleur) {
  // The line comes before the point here, whereas AjouterPerpendiculaire and AjouterParallele take
  // the point first. An inverted pair would fail the family test and leave the references empty.
  PointConstruit(zone, nom, genreSymetriqueAxial, {droite, point}, dx, dy, couleur);
}

void AjouterIntersectionCercles(Tzone* zone, const std::string& nom, const std::string& cercle1,
                                const std::string& cercle2, double dx, double dy, TCouleur couleur) {
  // Two circles can meet at two points, and this creator has no parameter to say which one is
  // wanted.
  PointConstruit(zone, nom, genreIntersectionCercles, {cercle1, cercle2}, dx, dy, couleur);
}

void AjouterIntersectionDroiteCercle(Tzone* zone, const std::string& nom, const std::string& droite,
                                     const std::string& cercle, double dx, double dy, TCouleur couleur) {
  PointConstruit(zone, nom, genreIntersectionDroiteCercle, {droite, cercle}, dx, dy, couleur);
}

// Les mesures n'ont pas de carré : l'étiquette seule.
void AjouterMesureLongueur(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                           int decimales, double dx, double dy, TCouleur couleur) {
  PointConstruit(zone, nom, genreMesureLongueur, {a, b}, dx, dy, couleur, [=](Tobjet& o) {
    o.epaisseur = 0;
    o.decimales = decimales;
  });
}

void AjouterMesureAngle(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& a,
                        const std::string& b, int decimales, double dx, double dy, TCouleur couleur) {
  // The vertex is the first reference, before the points that give the two sides.
  PointConstruit(zone, nom, genreMesureAngle, {sommet, a, b}, dx, dy, couleur, [=](Tobjet& o) {
    o.epaisseur = 0;
    o.decimales = decimales;
  });
}

// ---------------------------------------------------------------- lignes et courbes

void AjouterSegmentStyle(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                         int epaisseur) {
  // The object's name is built from its ends: "A" and "B" give "[AB]". Later searches must use the
  // same order, since "[BA]" is a different name.
  LigneConstruite(zone, "[" + a + b + "]", genreSegment, {a, b}, couleur, style, epaisseur);
}

void AjouterSegment(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur) {
  AjouterSegmentStyle(zone, a, b, couleur, styleTraitPlein, 1);
}

void AjouterSegmentPointille(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur) {
  AjouterSegmentStyle(zone, a, b, couleur, styleTraitPointille, 1);
}

void AjouterDemiDroite(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                       int epaisseur) {
  // The bracket marks the origin a, the parenthesis the open side: "[AB)". The ray, the segment
  // and the line through the same points therefore have distinct names.
  LigneConstruite(zone, "[" + a + b + ")", genreDemiDroite, {a, b}, couleur, style, epaisseur);
}

void AjouterDroite(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                   int epaisseur) {
  LigneConstruite(zone, "(" + a + b + ")", genreDroite, {a, b}, couleur, style, epaisseur);
}

void AjouterPerpendiculaire(Tzone* zone, const std::string& nom, const std::string& point,
                            const std::string& droite, TCouleur couleur, int style, int epaisseur) {
  LigneConstruite(zone, nom, genrePerpendiculaire, {point, droite}, couleur, style, epaisseur);
}

void AjouterParallele(Tzone* zone, const std::string& nom, const std::string& point, const std::string& droite,
                      TCouleur couleur, int style, int epaisseur) {
  LigneConstruite(zone, nom, genreParallele, {point, droite}, couleur, style, epaisseur);
}

void AjouterMediatrice(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                       TCouleur couleur, int style, int epaisseur) {
  LigneConstruite(zone, nom, genreMediatrice, {a, b}, couleur, style, epaisseur);
}

void AjouterCercle(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                   TCouleur couleur, int style, int epaisseur) {
  LigneConstruite(zone, nom, genreCercle, {centre, point}, couleur, style, epaisseur);
}

void AjouterArc(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& a,
                const std::string& b, TCouleur couleur, int style, int epaisseur) {
  LigneConstruite(zone, nom, genreArc, {centre, a, b}, couleur, style, epaisseur);
}

void AjouterEllipse(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& coin,
                    int cote, TCouleur couleur, int style, int epaisseur) {
  LigneConstruite(zone, nom, genreEllipse, {centre, coin}, couleur, style, epaisseur, [=](Tobjet& o) {
    o.remplissage = 0;
    o.cote = cote;
  });
}

void AjouterCote(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                 double decalageX, double decalageY, TCouleur couleur) {
  // Uses Construire directly, as it sets neither label offsets nor line style; the colour must
  // then be set in the lambda.
  Construire(zone, nom, genreCote, {a, b}, [=](Tobjet& o) {
    o.couleur = couleur;
    o.decalageX = decalageX;
    o.decalageY = decalageY;
  });
}

void AjouterPolygone(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur) {
  // Closed outline; AjouterLigneBrisee follows the same path and differs only by the ouvert flag.
  AjouterListe(zone, nom, liste, couleur, false);
}

void AjouterLigneBrisee(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur) {
  AjouterListe(zone, nom, liste, couleur, true);
}

// ---------------------------------------------------------------- aimants

void DefinirAimants(Tzone* zone, const std::string& liste) {
  if (!zone) return;
  // The new list replaces the old one, so an empty list removes the existing magnets.
  zone->nbAimants = 0;
  for (const std::string& nom : NomsDeListe(liste)) {
    // An unknown name gives 0 and is skipped without ending the loop: in "A Z B" with no Z, A and
    // B are still added. The test for 0 comes first so that AjouterAimant is not called for it;
    // only a refusal by AjouterAimant stops the loop.
    const int indice = Indice(zone, nom);
    // Au-delà du dixième aimant, la liste est pleine : le reste est ignoré.
    if (indice != 0 && !AjouterAimant(zone, indice)) break;
  }
}
