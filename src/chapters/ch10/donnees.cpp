// Chapitre 10, « Construction de triangles » sur des données fixes : le
// triangle isocèle par la base et un autre côté (409) ou par un côté et un
// angle (411), le triangle équilatéral aux compas (418) et au rapporteur (419).
// A est fixe ; B est donné (fixe, [AB] tracé) ou placé par l'élève avec C.
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/panneau_outils.h"
#include "page_engine/createurs.h"
#include "page_engine/souris.h"
#include "page_engine/zone.h"

namespace {

// Une condition : deux longueurs égales (PQ = RS), une longueur PQ ou un
// angle PQR égal à la valeur, à la tolérance près.
enum Tgenre { aucune, egales, longueur, angle };
// The fields in use depend on genre: four points for egales, p, q and valeur for longueur, and p,
// q, r and valeur for angle, with q as the vertex. A slot left out of a table keeps genre aucune
// and null names, so genre must be tested before any name is read.
struct Tcontrole {
  Tgenre genre = aucune;
  const char* p = nullptr;
  const char* q = nullptr;
  const char* r = nullptr;
  const char* s = nullptr;
  double valeur = 0;
  double tolerance = toleranceLongueurCh10;
  const char* ligne = nullptr;
};

// No value is stored, because RS is measured on the figure when the answer is checked and serves
// as the target for PQ.
constexpr Tcontrole Egales(const char* p, const char* q, const char* r, const char* s, const char* ligne) {
  return {egales, p, q, r, s, 0, toleranceLongueurCh10, ligne};
}
constexpr Tcontrole Longueur(const char* p, const char* q, double v, const char* ligne) {
  return {longueur, p, q, nullptr, nullptr, v, toleranceLongueurCh10, ligne};
}
// Les angles de 411 se jugent à 1,5 degré près, celui de 419 à 1,2.
constexpr Tcontrole Angle(const char* p, const char* q, const char* r, double v, const char* ligne,
                          double tolerance = 1.5) {
  return {angle, p, q, r, nullptr, v, tolerance, ligne};
}

constexpr const char* isoceleA = "Le triangle ABC n'est pas bien isocèle en A.";
constexpr const char* isoceleC = "Le triangle ABC n'est pas bien isocèle en C.";

// One question, entirely as data: EnonceDonnees reads the layout and ValiderDonnees the controls.
// Adding a question means adding a row, provided its points are A, B and C.
struct Tquestion {
  int bareme;
  int outils[2];  // genres imposés ; le second à 0 : un seul instrument
  bool equerre;  // la place 2 tournée d'un quart de tour
  double hauteur, largeur;
  int b;  // 0 : B à placer ; 1 : B donné, [AB] tracé ; 2 : B donné seul, en (3,5 ; -3,5)
  // Starting abscissa of C, whose ordinate is always 3: 4 puts it on the right, -4 on the left.
  double xC;
  TligneBalisee enonce[4];
  // The first two must be filled, since they are always checked; the third is optional. Their
  // order is the order in which the conditions are passed on.
  Tcontrole controles[3];
};

constexpr double ligneDonnee411 = 3.3, ligneConsigne411 = 4.6;

// The given B is at (3, -4) and A at (-3.5, -3.5), so AB is about 6.52. In the first question C
// must therefore be about 6.52 from A and 5 from B. In the second, AB is the base and both other
// sides are about 8. In the third nothing but A is fixed, and BC must come out near 7.
const Tquestion questions409[] = {
    {3, {typeOutilCompas, typeOutilCompasGradue}, true, 4.5, 27, 1, 4,
     {{2, "ABC est un triangle isocèle en A."}, {3, "On donne : BC = 5 cm."}, {4, "Placer le point C."}},
     {Egales("A", "B", "A", "C", isoceleA), Longueur("B", "C", 5, "La condition BC = 5 cm est mal respectée.")}},
    {3, {typeOutilCompasGradue, typeOutilCompasGradue}, true, 4.5, 27, 1, -4,
     {{2, "ABC est un triangle isocèle en C."}, {3, "On donne : BC = 8 cm."}, {4, "Placer le point C."}},
     {Egales("C", "B", "C", "A", isoceleC), Longueur("B", "C", 8, "La condition BC = 8 cm est mal respectée.")}},
    {4, {typeOutilCompasGradue, typeOutilCompasGradue}, true, 4.5, 31, 0, 4,
     {{2, "ABC est un triangle isocèle en C."}, {3, "On donne : AB = 5 cm et AC = 7 cm."}, {4, "Placer les points B et C."}},
     {Egales("C", "B", "C", "A", isoceleC), Longueur("A", "C", 7, "La condition AC = 7 cm est mal respectée."),
      Longueur("A", "B", 5, "La condition AB = 5 cm est mal respectée.")}},
};

// An equality and one angle determine the shape when [AB] is given: 70° at B in the second
// question leaves 40° at A. In the third, B is free too, so a length is needed to fix the size.
const Tquestion questions411[] = {
    {3, {typeOutilRapporteur, 0}, false, 5, 27, 1, 4,
     {{2, "ABC est un triangle isocèle en A."}, {ligneDonnee411, "On donne : $3BAC$1 = 76°."},
      {ligneConsigne411, "Placer le point C."}},
     {Egales("A", "B", "A", "C", isoceleA), Angle("B", "A", "C", 76, "La condition $3BAC$1 = 76° est mal respectée.")}},
    {3, {typeOutilCompas, typeOutilRapporteur}, false, 5, 27, 1, -4,
     {{2, "ABC est un triangle isocèle en A."}, {ligneDonnee411, "On donne : $3ABC$1 = 70°."},
      {ligneConsigne411, "Placer le point C."}},
     {Egales("A", "B", "A", "C", isoceleA), Angle("A", "B", "C", 70, "La condition $3ABC$1 = 70° est mal respectée.")}},
    // La longueur donnée est AB ; AB = AC étant demandé d'abord, la ligne nomme AC.
    {4, {typeOutilCompasGradue, typeOutilRapporteur}, true, 5, 32.5, 0, 4,
     {{2, "ABC est un triangle isocèle en A."}, {ligneDonnee411, "On donne : AB = 6 cm et $3BAC$1 = 100°."},
      {ligneConsigne411, "Placer les points B et C."}},
     {Egales("A", "B", "A", "C", isoceleA), Longueur("A", "B", 6, "La condition AC = 6 cm est mal respectée."),
      Angle("B", "A", "C", 100, "La condition $3BAC$1 = 100° est mal respectée.")}},
};

// With B given, two equalities to AB are enough. With B free, they would accept any size, so each
// side is compared with 6 instead; only the first of these controls carries a message.
const Tquestion questions418[] = {
    {3, {typeOutilCompas, typeOutilCompas}, false, 3.5, 26, 1, 4,
     {{2, "ABC est un triangle équilatéral."}, {3, "Placer le point C."}},
     {Egales("A", "B", "A", "C", "Les côtés [AB] et [AC] ne sont pas de même longueur."),
      Egales("A", "B", "B", "C", "Les côtés [AB] et [BC] ne sont pas de même longueur.")}},
    {3, {typeOutilCompasGradue, typeOutilCompas}, false, 4.5, 26, 0, -4,
     {{2, "ABC est un triangle équilatéral."}, {3, "On donne : AB = 6 cm."}, {4, "Placer les points B et C."}},
     {Longueur("A", "B", 6, "La longueur AB est trop loin de 6 cm."), Longueur("A", "C", 6, nullptr),
      Longueur("B", "C", 6, nullptr)}},
};

// BC is not checked: two equal sides with 60° between them already make the triangle equilateral.
// The tighter tolerance accepts angles strictly between 58.8° and 61.2°.
const Tquestion questions419[] = {
    {3, {typeOutilRapporteur, 0}, false, 2.5, 30, 2, -4,
     {{2, "Placer C pour avoir ABC équilatéral."}},
     {Egales("A", "B", "A", "C", "On doit avoir AB = AC."), Angle("B", "A", "C", 60, "On doit avoir $3CAB$1 = 60°.", toleranceAngleCh10)}},
};

// Refers to a question table by pointer and length, so the table must outlive it; the ones used
// here are namespace constants.
struct Tserie {
  int exercice;
  const char* titre;
  const Tquestion* questions;
  int nbQuestions;
  const char* succes;
  bool triangleNoir;  // une réussite trace le triangle en noir
};
// The array's size is deduced from the argument, so nbQuestions follows when a row is added to a
// table or removed.
template <std::size_t N>
constexpr Tserie Serie(int n, const char* titre, const Tquestion (&q)[N], const char* succes, bool noir) {
  return {n, titre, q, int(N), succes, noir};
}
constexpr const char* correcte = "La construction est correcte.";
const Tserie series[] = {
    Serie(409, "Construire un triangle isocèle avec la base et un autre côté", questions409, correcte, false),
    Serie(411, "Construire un triangle isocèle avec un côté et un angle adjacent", questions411, correcte, false),
    Serie(418, "Construire un triangle équilatéral", questions418, correcte, true),
    Serie(419, "Construire un triangle équilatéral avec un rapporteur", questions419,
          "Le triangle est correctement construit.", true),
};

// Finds the series by exercise number. A number routed here without its own row would silently get
// the questions of 409, the first series.
const Tserie& SerieCourante(const TdonneesCommunes& c) {
  for (const Tserie& s : series)
    if (s.exercice == c.exercice) return s;
  return series[0];
}
// The statement and the check both come through here, so they read the same row as long as the
// question rank has not changed in between.
const Tquestion& QuestionCourante(const TdonneesCommunes& c) {
  const Tserie& s = SerieCourante(c);
  return s.questions[RangQuestion(c, s.nbQuestions)];
}

void EnonceDonnees(TdonneesCommunes& c) {
  const Tserie& s = SerieCourante(c);
  const Tquestion& q = QuestionCourante(c);
  // The points are set per question: 3, 3 and 4 for 409 and 411, 3 for each question of 418 and
  // 419.
  DefinirExercice(c, s.titre, s.nbQuestions, q.bareme);
  PoserConstructionCh10(c, q.largeur, q.hauteur);
  // Zero marks the absence of a second instrument, as in the first question of 411 and in 419,
  // where the protractor is the only one.
  if (q.outils[1])
    ImposerDeuxOutils(c, q.outils[0], q.outils[1]);
  else
    ImposerOutil(c, q.outils[0]);
  Tzone* z = c.zoneFigureEnonce;
  // Done after the instruments are imposed, because it adjusts the one already sitting in place 2.
  if (q.equerre) z->outils[2].angle = 90;
  EcrireLignesBaliseesEnonce(c, q.enonce);
  AjouterPoint(z, "A", clNoir, -3.5, -3.5, -1.3, 0.1);
  // The free B starts where the given one would be, about 6.52 from A. That is outside the
  // tolerance for the 5 cm or 6 cm asked, so B has to be moved.
  if (q.b == 0) {
    AjouterPointLibre(z, "B", couleurPointMobile, 3, -4);
    DeplacerEtiquette(z, "B", 0.3, 0.1);
  } else {
    AjouterPoint(z, "B", clNoir, q.b == 2 ? 3.5 : 3, q.b == 2 ? -3.5 : -4, 0.3, 0.1);
    // In mode 2 the side is left undrawn; a correct answer will trace the whole triangle.
    if (q.b == 1) AjouterSegment(z, "A", "B", clNoir);
  }
  // C is free in every question, whatever the status of B.
  AjouterPointLibre(z, "C", couleurPointMobile, q.xC, 3);
  DeplacerEtiquette(z, "C", 0.3, -1.2);
  DefinirAimants(z, "A B C");
}

// Turns a control into a yes or no by measuring the current figure; it changes nothing and writes
// no message.
bool Respecte(const Tzone* z, const Tcontrole& k) {
  switch (k.genre) {
    case egales:
      // The second length is measured first and becomes the target of the first. With AB = 6.52,
      // an AC of 6.60 passes and one of 6.70 fails.
      return LongueurVautCh10(z, k.p, k.q, DistancePoints(z, k.r, k.s), k.tolerance);
    case longueur:
      return LongueurVautCh10(z, k.p, k.q, k.valeur, k.tolerance);
    case angle:
      return AngleVautCh10(z, k.p, k.q, k.r, k.valeur, k.tolerance);
    case aucune:
      break;
  }
  // An empty slot counts as respected and is never measured, since its names are null and could
  // not be turned into strings.
  return true;
}

void ValiderDonnees(TdonneesCommunes& c) {
  const Tserie& s = SerieCourante(c);
  const Tquestion& q = QuestionCourante(c);
  const Tzone* z = c.zoneFigureEnonce;
  const Tcontrole* k = q.controles;
  // Tells a real third control from an empty slot, which would otherwise be submitted as a
  // condition that is always true.
  const bool troisieme = k[2].genre != aucune;
  const TconditionCh10 c1{Respecte(z, k[0]), k[0].ligne};
  const TconditionCh10 c2{Respecte(z, k[1]), k[1].ligne};
  const TconditionCh10 c3{Respecte(z, k[2]), k[2].ligne};
  // An initializer list has its size fixed in the code, hence one call with three conditions and
  // one with two.
  const bool juste = troisieme ? VerifierConditionsCh10(c, {c1, c2, c3}, s.succes)
                               : VerifierConditionsCh10(c, {c1, c2}, s.succes);
  // Comes after the measurements and only on success, for 418 and 419. The outline joins the
  // pupil's own points, so it shows the triangle as built, within the tolerance.
  if (juste && s.triangleNoir) AjouterPolygone(c.zoneFigureEnonce, "p1", "A B C", clNoir);
}

// Each number covered by these rows needs an entry in series; 418 and 419 are consecutive and
// share one row.
const TexerciceChapitre lignes[] = {
    {409, 409, EnonceDonnees, ValiderDonnees},
    {411, 411, EnonceDonnees, ValiderDonnees},
    {418, 419, EnonceDonnees, ValiderDonnees},
};

}  // namespace

const TgroupeExercices exercicesDonneesCh10 = lignes;
