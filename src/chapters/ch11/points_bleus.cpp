// Chapitre 11, le parallélépipède rectangle par points bleus glissés sur un
// quadrillage : compléter sa représentation en perspective cavalière (453),
// réaliser un patron de dimensions données (457), situer sur un patron un
// segment vu en perspective (458). Les bonnes places sont des points cachés
// posés par la mise en place ; les points bleus sautent de nœud en nœud, si
// bien qu'une place juste l'est exactement.
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch11/parallelepipede.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// Juste : les points bleus ne montrent plus leur carré.
void EffacerCarres(Tzone* z, std::initializer_list<const char*> noms) {
  // Thickness 0 removes the mark without hiding the point. The validation functions call this on
  // success.
  for (const char* n : noms) ChangerEpaisseur(z, n, 0);
}

// ---------------------------------------------------------------- 453

// Les sommets donnés B, A, F, C de chaque question.
struct TsommetsExo453 {
  double bx, by, ax, fy, cx, cy;  // A a l'ordonnée de B, F son abscisse
};
// The third row puts F above B and C below it, so the box is seen from underneath. With any new
// row, check that D0, E0, G0 and H0 stay between -9 and 9, the range of the blue points; otherwise
// the right place could not be reached.
const TsommetsExo453 questionsExo453[3] = {
    {-4, 3, 8, -6, -7, 4},
    {2, 3, -4, -6, 7, 5},
    {2, -3, -8, 6, 6, -5},
};

void EnonceExo453(TdonneesCommunes& c) {
  DefinirExercice(c, "Parallélépipède rectangle - Compléter une représentation", 3, 3);
  // The success sentence is stored in advance; ValiderExo453 supplies just the failure messages.
  c.texteSolution = "Le parallélépipède rectangle est bien représenté.";
  EncadrerEnonce(c, 33, 3.5);
  EcrireLignesEnonce(c, {{2, "  Déplacer les sommets bleus de façon à"}, {3, "représenter un parallélépipède rectangle."}});
  PlacerQuadrillagePointsBleusCh11(c);
  Tzone* z = c.zoneFigureEnonce;
  const TsommetsExo453& q = LigneDeTable(questionsExo453, c.question);
  AjouterPointCache(z, "B", q.bx, q.by);
  AjouterPointCache(z, "A", q.ax, q.by);
  AjouterPointCache(z, "F", q.bx, q.fy);
  AjouterPointCache(z, "C", q.cx, q.cy);
  // Les sommets justes : chacun le quatrième d'un parallélogramme.
  AjouterQuatriemeSommet(z, "D0", "B", "A", "C", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "E0", "B", "A", "F", 0, 0, clNoir);
  AjouterQuatriemeSommet(z, "G0", "B", "C", "F", 0, 0, clNoir);
  // H0 is C + E0 - B, so E0 must be created first. In the first row, B (-4, 3), A (8, 3), F (-4,
  // -6) and C (-7, 4) give D0 (5, 4), E0 (8, -6), G0 (-7, -5) and H0 (5, -5).
  AjouterQuatriemeSommet(z, "H0", "B", "C", "E0", 0, 0, clNoir);
  CacherObjets(z, {"D0", "E0", "G0", "H0"});
  // The four blue points start on separate nodes of the bottom row. No target has ordinate -9, so
  // the exercise never opens with a point already in place.
  AjouterPointBleuCh11(z, "D", -9, -9);
  AjouterPointBleuCh11(z, "E", -8, -9);
  AjouterPointBleuCh11(z, "G", -7, -9);
  AjouterPointBleuCh11(z, "H", -6, -9);
  // Each visible face has three given vertices and one blue one: D, G or E. Moving a blue point
  // therefore deforms a single face. The colours are written blue, green, red: 0xFFFF00 is the
  // blue face and 0xE0FFFF the yellow one. ValiderExo453 names them in its messages, so a colour
  // change must be carried over there.
  const struct {
    const char *face, *contour, *sommets;
    TCouleur couleur;
  } faces[] = {{"f1", "f11", "A B C D", TCouleur(0xE0FFFF)},
               {"f2", "f21", "B C G F", TCouleur(0xFFFF00)},
               {"f3", "f31", "A B F E", TCouleur(0xE0FFE0)}};
  for (const auto& f : faces) AjouterFaceCh11(z, f.face, f.sommets, f.couleur);
  // Twenty squares of side 1 starting from (-10, -10) reach exactly 10, the edge of the view.
  TracerReseauCh11(z, 20);
  for (const auto& f : faces) TracerContourCh11(z, f.contour, f.sommets);
  // H belongs to no coloured face; these three hidden edges are what show its position, and they
  // follow it as it is dragged.
  for (const char* p : {"E", "D", "G"}) AjouterSegmentPointille(z, "H", p, clNoir);
}

void ValiderExo453(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // Each blue point is compared with the target bearing its own name, so two swapped points are
  // both wrong. Since A, B, C and F are given, E alone decides the front face, D the horizontal
  // one and G the side one. When one of these fails, the message for H is replaced by a null
  // pointer, but another message is then already due.
  const bool e = PointsConfondus(z, "E", "E0"), d = PointsConfondus(z, "D", "D0"),
             g = PointsConfondus(z, "G", "G0"), h = PointsConfondus(z, "H", "H0");
  // La face cachée n'est jugée que sur des faces visibles justes.
  if (VerifierConditions(c, {{e, "La face avant verte n'est pas un rectangle."},
                             {d, "La face horizontale visible jaune n'est pas un parallélogramme."},
                             {g, "La face verticale visible bleue n'est pas un parallélogramme."},
                             {h, e && d && g ? "La face arrière cachée n'est pas un rectangle." : nullptr}}))
    EffacerCarres(z, {"D", "E", "G", "H"});
}

// ---------------------------------------------------------------- 457

// Les dimensions a, b, c de chaque question : le pavé mesure b × 2a × c.
struct TdimensionsExo457 {
  int a, b, c;
};
const TdimensionsExo457 questionsExo457[2] = {{2, 2, 3}, {3, 3, 5}};

void EnonceExo457(TdonneesCommunes& c) {
  DefinirExercice(c, "Parallélépipède rectangle - Réaliser un patron", 2, 5);
  c.texteSolution = "Le patron est valable.";
  PlacerQuadrillagePointsBleusCh11(c);
  Tzone* z = c.zoneFigureEnonce;
  const TdimensionsExo457& q = LigneDeTable(questionsExo457, c.question);
  const double a = q.a, b = q.b, p = q.c;
  // The values must be stored before the statement is written, because TexteValeur reads them back
  // from the zone. The text gives b, c and then 2a: the first row reads 2, 3 and 4, the second 3,
  // 5 and 6.
  if (z) {
    z->valeurs[1] = q.a;
    z->valeurs[2] = q.b;
    z->valeurs[3] = q.c;
  }
  EncadrerEnonce(c, 35, 5.5);
  EcrireLignesEnonce(c, {{2, "Unité de longueur : le côté d'un carreau."},
                         {3, "Déplacer les points bleus de façon à obtenir"},
                         {4, "un patron d'un parallélépipède rectangle de"},
                         {5, "dimensions " + TexteValeur(z, 2) + ", " + TexteValeur(z, 3) + " et " +
                                 ReelEnTexte(2 * a) + "."}});
  // La face centrale ABCD, donnée, et les places justes des points bleus.
  const struct {
    // The net is a cross around ABCD: a flap of depth p on each side, then the opposite face, b
    // wide, beyond the left flap. It spans x from 1 - b - p to 1 + b + p. For the second row, that
    // is -7 to 9, with y from -8 to 8, which just fits the range of the blue points. Each target
    // is named after its blue point plus a 0, a rule ValiderExo457 relies on.
    const char* nom;
    double x, y;
  } caches[] = {{"A", 1, a},          {"B", b + 1, a},          {"C", b + 1, -a},     {"D", 1, -a},
                {"I0", 1, a + p},     {"J0", b + 1, a + p},     {"N0", 1, -a - p},    {"M0", b + 1, -a - p},
                {"K0", b + p + 1, a}, {"L0", b + p + 1, -a},    {"H0", 1 - p, a},     {"E0", 1 - p, -a},
                {"G0", 1 - b - p, a}, {"F0", 1 - b - p, -a}};
  for (const auto& k : caches) AjouterPointCache(z, k.nom, k.x, k.y);
  const struct {
    const char* nom;
    double x, y;
  } bleus[] = {{"K", 9, 9},  {"L", 9, -9},  {"J", 8, 9},  {"M", 8, -9},  {"I", -7, 9},
               {"N", -7, -9}, {"G", -9, 9}, {"F", -9, -9}, {"H", -8, 9}, {"E", -8, -9}};
  for (const auto& k : bleus) AjouterPointBleuCh11(z, k.nom, k.x, k.y);
  const struct {
    const char *face, *contour, *sommets;
    TCouleur couleur;
  } faces[] = {{"f1", "f11", "A B J I", clRouge},
               {"f2", "f21", "E F G H", TCouleur(0xFFFF00)},
               {"f3", "f31", "B C L K", clLime},
               {"f4", "f41", "D N M C", TCouleur(0x80FFFF)},
               {"f5", "f51", "A H E D", clFuchsia}};
  for (const auto& f : faces) AjouterFaceCh11(z, f.face, f.sommets, f.couleur);
  TracerReseauCh11(z, 21);
  for (const auto& f : faces) TracerContourCh11(z, f.contour, f.sommets);
}

void ValiderExo457(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // A face counts as placed when both of its named points are on their targets; the target name is
  // built by adding 0 to the point's name.
  auto placee = [z](const char* p, const char* q) {
    return PointsConfondus(z, p, (std::string(p) + "0")) && PointsConfondus(z, q, (std::string(q) + "0"));
  };
  const bool rose = placee("E", "H"), rouge = placee("I", "J"), verte = placee("K", "L"),
             jaune = placee("N", "M"), bleue = placee("G", "F");
  // La face opposée à la face centrale n'est jugée que sur des voisines justes.
  if (VerifierConditions(c, {{rose, "La face rose est fausse."},
                             {rouge, "La face rouge est fausse."},
                             {verte, "La face verte est fausse."},
                             {jaune, "La face jaune est fausse."},
                             {bleue, rose && rouge && verte && jaune ? "La face bleu clair est fausse." : nullptr}}))
    EffacerCarres(z, {"E", "F", "G", "H", "I", "J", "K", "L", "M", "N"});
}

// ---------------------------------------------------------------- 458

// Un sommet du patron : un point sans carré, caché.
void AjouterPointCacheExo458(Tzone* z, const std::string& nom, double x, double y) {
  AjouterPoint(z, nom, clNoir, x, y, 0, 0);
  ChangerEpaisseur(z, nom, 0);
  CacherObjet(z, nom);
}

// Le pavé en perspective, sur une carte blanche quadrillée de l'énoncé.
void DessinerPerspectiveExo458(Tzone* t) {
  AjouterPoint(t, "O", clNoir, -6, -4.7, 0, 0);
  AjouterPoint(t, "I", clNoir, 0, -4.7, 0, 0);
  // One twelfth of OI, which is 6 long, gives a square of side 0.5. The quarter turn gives j the
  // same length, and J is 11 squares up, so the card measures 12 by 11 squares like the network
  // drawn on it below.
  AjouterPointSurDroite(t, "i", "O", "I", 1.0 / 12, 0, 0, clNoir);
  AjouterRotation(t, "j", "O", "i", 90, 0, 0, clNoir);
  AjouterPointSurDroite(t, "J", "O", "j", 11, 0, 0, clNoir);
  AjouterQuatriemeSommet(t, "K", "O", "I", "J", 0, 0, clNoir);
  CacherObjets(t, {"O", "I", "i", "j", "J", "K"});
  AjouterFaceCh11(t, "q2", "O I K J", clBlanc);
  // Positions are counted in squares of the card from O. The front face D C F E is 4 by 5, and the
  // depth of 6 is drawn as a shift of (2, 2), taking C (7, 2) to B (9, 4). The eighth vertex, at
  // (5, 4), is hidden by the solid and is left out.
  const struct {
    const char* nom;
    double s, u, dx, dy;
    bool etiquette;  // sinon caché
  } sommets[] = {{"B", 9, 4, 0.4, -0.1, true},  {"C", 7, 2, 0.4, -0.1, true}, {"D", 3, 2, -1.6, -0.1, true},
                 {"E", 3, 7, 0, 0, false},      {"F", 7, 7, 0, 0, false},     {"G", 9, 9, 0, 0, false},
                 {"H", 5, 9, -1.5, -1, false}};
  for (const auto& s : sommets) {
    AjouterPointRepere(t, s.nom, "O", "i", "j", s.s, s.u, s.dx, s.dy, clNoir);
    if (s.etiquette)
      ChangerEpaisseur(t, s.nom, 0);
    else
      CacherObjet(t, s.nom);
  }
  AjouterFaceCh11(t, "p1", "D C B G H E", TCouleur(0xE0FFFF));
  AjouterReseau(t, "q1", "O", "i", "j", 12, 11, clArgent);
  TracerContourCh11(t, "q3", "O I K J");
  TracerContourCh11(t, "p2", "D C B G H E");
  // These are the three edges that meet at F, inside the outline; together with the contour they
  // separate the three visible faces.
  for (const char* p : {"E", "C", "G"}) AjouterSegment(t, "F", p, clNoir);
}

// Par question : le segment bleu de la perspective et ses deux bouts sur le patron.
struct TsegmentExo458 {
  const char *debut, *fin;    // dans l'énoncé
  const char *cible1, *cible2;  // sur le patron
};
// A vertex of the solid can appear several times on the net: L, M and F all fold onto F. Each
// segment is the diagonal of one face, so its end must be the copy on that face. BF lies on the
// face B C L K and ends at L, while DF lies on D N M C and ends at M.
const TsegmentExo458 questionsExo458[4] = {
    {"B", "F", "B", "L"}, {"D", "F", "D", "M"}, {"H", "F", "H", "F"}, {"E", "G", "E", "G"}};

void EnonceExo458(TdonneesCommunes& c) {
  DefinirExercice(c, "Parallélépipède rectangle - Situer un segment sur un patron", 4, 3);
  c.texteSolution.clear();
  EncadrerEnonce(c, 38, 4.5);
  EcrireLignesEnonce(c, {{2, "Voici un parallélépipède rectangle et son patron."},
                         {3, "Placer sur le patron le segment bleu visible sur"},
                         {4, "la représentation en perspective cavalière."}});
  const TsegmentExo458& q = LigneDeTable(questionsExo458, c.question);
  Tzone* t = c.zoneTexteEnonce;
  if (t) {
    // The perspective must be drawn first, since the blue segment is attached to its vertices by
    // name.
    DessinerPerspectiveExo458(t);
    AjouterSegment(t, q.debut, q.fin, clBleu);
  }

  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  z->echelle /= 2;
  // The bounds depend on the scale, so they are recalculated once it has been halved.
  CalculerBornes(z);
  // The box is 4 by 6 by 5, as in the perspective. The net then runs from -9 to 9 across and from
  // -8 to 8 upwards, so each vertex is a node the blue points can reach.
  const int a = 3, b = 4, p = 5;
  z->valeurs[1] = a;
  z->valeurs[2] = b;
  z->valeurs[3] = p;
  const struct {
    const char* nom;
    double x, y;
  } sommets[] = {{"q0", -10, -10}, {"q1", -10, -9},     {"q2", -9, -10},     {"A", 0, a},
                 {"B", b, a},      {"C", b, -a},        {"D", 0, -a},        {"I", 0, a + p},
                 {"J", b, a + p},  {"N", 0, -a - p},    {"M", b, -a - p},    {"K", b + p, a},
                 {"L", b + p, -a}, {"H", -p, a},        {"E", -p, -a},       {"G", -b - p, a},
                 {"F", -b - p, -a}};
  for (const auto& s : sommets) AjouterPointCacheExo458(z, s.nom, s.x, s.y);
  // H is missing here because it lies on the straight edge from G back to A. The fold HE is drawn
  // separately below and completes the four folds of ABCD.
  const char* contour = "A I J B K L C M N D E F G";
  AjouterFaceCh11(z, "f1", contour, TCouleur(0xE0FFFF));
  TracerReseauCh11(z, 21);
  TracerContourCh11(z, "f11", contour);
  TracerContourCh11(z, "f2", "A B C D");
  AjouterSegment(z, "H", "E", clNoir);
  // The segment starts on the row y = -9, just below the net, whose lowest points are at -8.
  AjouterPointBleuCh11(z, "O", -9, -9);
  AjouterPointBleuCh11(z, "P", -3, -9);
  AjouterSegment(z, "O", "P", clBleu);
  const struct {
    const char* nom;
    double dx, dy;
  } etiquettes[] = {{"A", -1.5, -1.2}, {"B", 0.2, -1.2}, {"D", -1.5, 0.2}, {"C", 0.2, 0.2}};
  for (const auto& e : etiquettes) {
    // These points were created without a square, so showing them reveals nothing but their
    // letters. The other net vertices stay hidden and unnamed, leaving the pupil to work out which
    // of them match the solid.
    MontrerObjet(z, e.nom);
    DeplacerEtiquette(z, e.nom, e.dx, e.dy);
  }
  // Le segment juste, caché : ses bouts sur ceux du patron.
  AjouterPointBleuCh11(z, "O1", -9, -9);
  AjouterPointBleuCh11(z, "P1", -3, -9);
  CacherObjets(z, {"O1", "P1"});
  FixerObjet(z, "O1");
  FixerObjet(z, "P1");
  // The starting coordinates of O1 and P1 are provisional; these calls give the final ones. For
  // the segment BF, O1 goes to B (4, 3) and P1 to L (9, -3). The net vertices must exist by then.
  PlacerSurPoint(z, "O1", q.cible1);
  PlacerSurPoint(z, "P1", q.cible2);
}

void ValiderExo458(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  // The segment is judged as a whole, with a single message on failure. The success sentence is
  // written here because the statement left the text empty.
  if (MemeSegment(z, "O", "P", "O1", "P1")) {
    AccepterReponse(c);
    EffacerCarres(z, {"O", "P"});
    c.texteSolution = "Le segment est bien placé.";
    return;
  }
  EcrireSolution(c, "Le segment est mal placé.", 2.5);
  AfficherFaux(c);
}

// These rows stop at the validation function and give no solution function.
const TexerciceChapitre lignes[] = {
    {453, 453, EnonceExo453, ValiderExo453},
    {457, 457, EnonceExo457, ValiderExo457},
    {458, 458, EnonceExo458, ValiderExo458},
};

}  // namespace

const TgroupeExercices exercicesPointsBleusCh11 = lignes;
