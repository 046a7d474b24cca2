// Créateurs des points, des points dépendants, des lignes, des courbes, des
// polygones, et liste des aimants.
#include "page_engine/createurs.h"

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
  Tobjet* o = AjouterObjet(zone, Court(nom), genre);
  if (!o) return nullptr;
  o->couleur = couleur;
  o->styleTrait = style;
  o->epaisseur = epaisseur;
  return o;
}

void AjouterListe(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur,
                  bool ouvert) {
  // Les sommets sont cherchés avant l'ajout : un polygone ne se nomme pas lui-même.
  std::vector<int> sommets;
  for (const std::string& n : NomsDeListe(liste)) sommets.push_back(Indice(zone, n));
  Tobjet* o = NouvelleLigne(zone, nom, genrePolygone, couleur, styleTraitPlein, 1);
  if (!o) return;
  o->remplissage = 0;
  o->ouvert = ouvert;
  o->nbSommets = 0;
  // Au-delà de 40 sommets, les suivants sont refusés.
  for (int indice : sommets)
    if (!AjouterSommet(*o, indice)) break;
  Calculer(zone);
}

// Un point de genre genrePoint (sans règle de calcul).
void PointComplet(Tzone* zone, const std::string& nom, const std::string& etiquette, double x, double y,
                  double dx, double dy, TCouleur couleur, int epaisseur, bool deplacable) {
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

void AjouterPoint(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double dx, double dy) {
  PointComplet(zone, nom, nom, x, y, dx, dy, couleur, 5, false);
}

void AjouterPointLibre(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y) {
  PointComplet(zone, nom, nom, x, y, 0, 0, couleur, 5, true);
}

void AjouterPointSansEtiquette(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y) {
  PointComplet(zone, nom, "", x, y, 0, 0, couleur, 5, false);
}

void AjouterPetitPoint(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double dx,
                       double dy) {
  PointComplet(zone, nom, nom, x, y, dx, dy, couleur, 1, false);
}

void AjouterCurseur(Tzone* zone, const std::string& nom, TCouleur couleur, double x, double y, double min,
                    double max, double pas, double dx, double dy) {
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
  const int iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = NouveauPoint(zone, nom, genrePointSurDroite, dx, dy, couleur);
  if (!o) return;
  o->indiceA = iA;
  o->indiceB = iB;
  o->t = t;
  Calculer(zone);
}

void AjouterMilieu(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b, double dx,
                   double dy, TCouleur couleur) {
  AjouterPointSurDroite(zone, nom, a, b, 0.5, dx, dy, couleur);
}

void AjouterSymetriqueCentral(Tzone* zone, const std::string& nom, const std::string& centre,
                              const std::string& point, double dx, double dy, TCouleur couleur) {
  AjouterPointSurDroite(zone, nom, centre, point, -1, dx, dy, couleur);
}

void AjouterPointRepere(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                        const std::string& b, double coefA, double coefB, double dx, double dy, TCouleur couleur) {
  const int iO = Indice(zone, o), iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* p = NouveauPoint(zone, nom, genrePointRepere, dx, dy, couleur);
  if (!p) return;
  p->indiceO = iO;
  p->indiceA = iA;
  p->indiceB = iB;
  p->a = coefA;
  p->b = coefB;
  Calculer(zone);
}

void AjouterCentreGravite(Tzone* zone, const std::string& nom, const std::string& p1, const std::string& p2,
                          const std::string& p3, double dx, double dy, TCouleur couleur) {
  AjouterPointRepere(zone, nom, p1, p2, p3, 1.0 / 3, 1.0 / 3, dx, dy, couleur);
}

void AjouterQuatriemeSommet(Tzone* zone, const std::string& nom, const std::string& o, const std::string& a,
                            const std::string& b, double dx, double dy, TCouleur couleur) {
  AjouterPointRepere(zone, nom, o, a, b, 1, 1, dx, dy, couleur);
}

void AjouterRotation(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                     double angle, double dx, double dy, TCouleur couleur) {
  const int iC = Indice(zone, centre), iP = Indice(zone, point);
  Tobjet* o = NouveauPoint(zone, nom, genreRotation, dx, dy, couleur);
  if (!o) return;
  o->indiceCentre = iC;
  o->indicePoint = iP;
  o->angle = angle;
  Calculer(zone);
}

void AjouterPointTournant(Tzone* zone, const std::string& nom, const std::string& centre,
                          const std::string& depart, double angleMin, double angleMax, double pas, double angle,
                          double dx, double dy, TCouleur couleur) {
  const int iC = Indice(zone, centre), iD = Indice(zone, depart);
  Tobjet* o = NouveauPoint(zone, nom, genrePointTournant, dx, dy, couleur, true);
  if (!o) return;
  o->indiceCentre = iC;
  o->indiceDepart = iD;
  o->angleMin = angleMin;
  o->angleMax = angleMax;
  o->pas = pas;
  o->angle = angle;
  Calculer(zone);
}

void AjouterSimilitude(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                       double angle, double rapport, double dx, double dy, TCouleur couleur) {
  const int iC = Indice(zone, centre), iP = Indice(zone, point);
  Tobjet* o = NouveauPoint(zone, nom, genreSimilitude, dx, dy, couleur);
  if (!o) return;
  o->indiceCentre = iC;
  o->indicePoint = iP;
  o->angle = angle;
  o->rapport = rapport;
  Calculer(zone);
}

void ReporterLongueur(Tzone* zone, const std::string& nom, const std::string& o, const std::string& t,
                      const std::string& a, const std::string& b, double dx, double dy, TCouleur couleur) {
  const int iO = Indice(zone, o), iT = Indice(zone, t), iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* p = NouveauPoint(zone, nom, genreReport, dx, dy, couleur);
  if (!p) return;
  p->indiceO = iO;
  p->indiceT = iT;
  p->indiceA = iA;
  p->indiceB = iB;
  Calculer(zone);
}

void AjouterIntersection(Tzone* zone, const std::string& nom, const std::string& droite1,
                         const std::string& droite2, double dx, double dy, TCouleur couleur) {
  const int i1 = Indice(zone, droite1), i2 = Indice(zone, droite2);
  Tobjet* o = NouveauPoint(zone, nom, genreIntersection, dx, dy, couleur);
  if (!o) return;
  o->indice1 = i1;
  o->indice2 = i2;
  Calculer(zone);
}

void AjouterSymetriqueAxial(Tzone* zone, const std::string& nom, const std::string& droite,
                            const std::string& point, double dx, double dy, TCouleur couleur) {
  const int iD = Indice(zone, droite), iP = Indice(zone, point);
  Tobjet* o = NouveauPoint(zone, nom, genreSymetriqueAxial, dx, dy, couleur);
  if (!o) return;
  o->indiceDroite = iD;
  o->indicePoint = iP;
  Calculer(zone);
}

void AjouterIntersectionCercles(Tzone* zone, const std::string& nom, const std::string& cercle1,
                                const std::string& cercle2, double dx, double dy, TCouleur couleur) {
  const int i1 = Indice(zone, cercle1), i2 = Indice(zone, cercle2);
  Tobjet* o = NouveauPoint(zone, nom, genreIntersectionCercles, dx, dy, couleur);
  if (!o) return;
  o->indice1 = i1;
  o->indice2 = i2;
  Calculer(zone);
}

void AjouterIntersectionDroiteCercle(Tzone* zone, const std::string& nom, const std::string& droite,
                                     const std::string& cercle, double dx, double dy, TCouleur couleur) {
  const int iD = Indice(zone, droite), iC = Indice(zone, cercle);
  Tobjet* o = NouveauPoint(zone, nom, genreIntersectionDroiteCercle, dx, dy, couleur);
  if (!o) return;
  o->indiceDroite = iD;
  o->indiceCercle = iC;
  Calculer(zone);
}

void AjouterMesureLongueur(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                           int decimales, double dx, double dy, TCouleur couleur) {
  const int iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = NouveauPoint(zone, nom, genreMesureLongueur, dx, dy, couleur);
  if (!o) return;
  o->epaisseur = 0;  // l'étiquette seule
  o->indiceA = iA;
  o->indiceB = iB;
  o->decimales = decimales;
  Calculer(zone);
}

void AjouterMesureAngle(Tzone* zone, const std::string& nom, const std::string& sommet, const std::string& a,
                        const std::string& b, int decimales, double dx, double dy, TCouleur couleur) {
  const int iS = Indice(zone, sommet), iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = NouveauPoint(zone, nom, genreMesureAngle, dx, dy, couleur);
  if (!o) return;
  o->epaisseur = 0;
  o->indiceSommet = iS;
  o->indiceA = iA;
  o->indiceB = iB;
  o->decimales = decimales;
  Calculer(zone);
}

// ---------------------------------------------------------------- lignes et courbes

void AjouterSegmentStyle(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                         int epaisseur) {
  const int iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = NouvelleLigne(zone, "[" + a + b + "]", genreSegment, couleur, style, epaisseur);
  if (!o) return;
  o->indiceA = iA;
  o->indiceB = iB;
  Calculer(zone);
}

void AjouterSegment(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur) {
  AjouterSegmentStyle(zone, a, b, couleur, styleTraitPlein, 1);
}

void AjouterSegmentPointille(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur) {
  AjouterSegmentStyle(zone, a, b, couleur, styleTraitPointille, 1);
}

void AjouterDemiDroite(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                       int epaisseur) {
  const int iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = NouvelleLigne(zone, "[" + a + b + ")", genreDemiDroite, couleur, style, epaisseur);
  if (!o) return;
  o->indiceA = iA;
  o->indiceB = iB;
  Calculer(zone);
}

void AjouterDroite(Tzone* zone, const std::string& a, const std::string& b, TCouleur couleur, int style,
                   int epaisseur) {
  const int iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = NouvelleLigne(zone, "(" + a + b + ")", genreDroite, couleur, style, epaisseur);
  if (!o) return;
  o->indice1 = iA;
  o->indice2 = iB;
  Calculer(zone);
}

namespace {

// Perpendiculaire, parallèle, médiatrice : deux références indice1, indice2.
void AjouterLigneSurDeux(Tzone* zone, const std::string& nom, int genre, const std::string& premier,
                         const std::string& second, TCouleur couleur, int style, int epaisseur) {
  const int i1 = Indice(zone, premier), i2 = Indice(zone, second);
  Tobjet* o = NouvelleLigne(zone, nom, genre, couleur, style, epaisseur);
  if (!o) return;
  o->indice1 = i1;
  o->indice2 = i2;
  Calculer(zone);
}

}  // namespace

void AjouterPerpendiculaire(Tzone* zone, const std::string& nom, const std::string& point,
                            const std::string& droite, TCouleur couleur, int style, int epaisseur) {
  AjouterLigneSurDeux(zone, nom, genrePerpendiculaire, point, droite, couleur, style, epaisseur);
}

void AjouterParallele(Tzone* zone, const std::string& nom, const std::string& point, const std::string& droite,
                      TCouleur couleur, int style, int epaisseur) {
  AjouterLigneSurDeux(zone, nom, genreParallele, point, droite, couleur, style, epaisseur);
}

void AjouterMediatrice(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                       TCouleur couleur, int style, int epaisseur) {
  AjouterLigneSurDeux(zone, nom, genreMediatrice, a, b, couleur, style, epaisseur);
}

void AjouterCercle(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& point,
                   TCouleur couleur, int style, int epaisseur) {
  const int iC = Indice(zone, centre), iP = Indice(zone, point);
  Tobjet* o = NouvelleLigne(zone, nom, genreCercle, couleur, style, epaisseur);
  if (!o) return;
  o->indiceCentre = iC;
  o->indicePoint = iP;
  Calculer(zone);
}

void AjouterArc(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& a,
                const std::string& b, TCouleur couleur, int style, int epaisseur) {
  const int iC = Indice(zone, centre), iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = NouvelleLigne(zone, nom, genreArc, couleur, style, epaisseur);
  if (!o) return;
  o->indiceCentre = iC;
  o->indiceA = iA;
  o->indiceB = iB;
  Calculer(zone);
}

void AjouterEllipse(Tzone* zone, const std::string& nom, const std::string& centre, const std::string& coin,
                    int cote, TCouleur couleur, int style, int epaisseur) {
  const int iC = Indice(zone, centre), iK = Indice(zone, coin);
  Tobjet* o = NouvelleLigne(zone, nom, genreEllipse, couleur, style, epaisseur);
  if (!o) return;
  o->remplissage = 0;
  o->indiceCentre = iC;
  o->indiceCoin = iK;
  o->cote = cote;
  Calculer(zone);
}

void AjouterCote(Tzone* zone, const std::string& nom, const std::string& a, const std::string& b,
                 double decalageX, double decalageY, TCouleur couleur) {
  const int iA = Indice(zone, a), iB = Indice(zone, b);
  Tobjet* o = AjouterObjet(zone, Court(nom), genreCote);
  if (!o) return;
  o->couleur = couleur;
  o->indiceA = iA;
  o->indiceB = iB;
  o->decalageX = decalageX;
  o->decalageY = decalageY;
  Calculer(zone);
}

void AjouterPolygone(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur) {
  AjouterListe(zone, nom, liste, couleur, false);
}

void AjouterLigneBrisee(Tzone* zone, const std::string& nom, const std::string& liste, TCouleur couleur) {
  AjouterListe(zone, nom, liste, couleur, true);
}

// ---------------------------------------------------------------- aimants

void DefinirAimants(Tzone* zone, const std::string& liste) {
  if (!zone) return;
  zone->nbAimants = 0;
  for (const std::string& nom : NomsDeListe(liste)) {
    const int indice = Indice(zone, nom);
    // Au-delà du dixième aimant, la liste est pleine : le reste est ignoré.
    if (indice != 0 && !AjouterAimant(zone, indice)) break;
  }
}
