// Chapitre 5, « Mouvement uniforme » : distance, durée, horaire et vitesse
// d'un mouvement uniforme, lecture d'un graphique distance-temps, et
// conversions entre heures-minutes-secondes et durées décimales.
#include <string>
#include <utility>

#include "chapters/ch05/exo5ch05.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/constructions.h"
#include "page_engine/createurs.h"
#include "page_engine/zone.h"

namespace {

// Trois champs d'entiers pour une durée : heures, minutes, secondes attendues.
void DefinirChampsDuree(TdonneesCommunes& c, int heures, int minutes, int secondes) {
  // The three fields are created first, then labelled, typed and given their values. Callers use
  // this instead of DefinirChamps, since the fields need their own labels.
  DefinirNombreReponses(c, 3);
  EcrireEtiquetteReponse(c, 1, "Heures :", 8);
  EcrireEtiquetteReponse(c, 2, "Minutes :", 8.8);
  EcrireEtiquetteReponse(c, 3, "Secondes :", 10);
  // The array counts from 0 while fields count from 1, hence the k - 1 below. Zero is a genuine
  // expected value: a duration of ten minutes is stored as 0, 10, 0.
  const int attendus[] = {heures, minutes, secondes};
  for (int k = 1; k <= 3; ++k) {
    c.typesReponses[k] = typeReponseEntier;
    c.valeursAttendues[k] = attendus[k - 1];
  }
}

// ---------------------------------------------------------------- 223

struct TdistanceExo223 {
  // A masculine noun without its article, because the statement puts "Un" in front of it.
  const char* mobile;
  // Speed and duration are display text and nothing parses them, so a change here must be matched
  // by hand in attendu and in the solution.
  const char* vitesse;
  const char* duree;
  // Completes the question sentence and also fixes the unit of attendu, which may differ from the
  // unit of the speed. The walker covers 75 * 80 = 6000 m, but the question asks for km, so 6 is
  // stored.
  const char* unite;
  double attendu;
};
// The order of the rows is the order of the questions, and SolutionExo223 follows it in its cases.
// Inserting a row means shifting those cases and raising the count given to DefinirExercice.
const TdistanceExo223 distancesExo223[] = {
    {"cycliste", "42 km par heure", "2 h 30 min", "km", 105},
    {"promeneur", "75 m par minute", "1 h 20 min", "km", 6},
    {"aviateur", "150 m par seconde", "30 min", "km", 270},
    {"somnambule", "1,5 m par seconde", "2 min", "m", 180},
    {"éléphant", "12 km par heure", "20 min", "km", 4},
};

// The expected value comes before the unit here, whereas the structure holds them the other way
// round.
void PoserQuestionExo223(TdonneesCommunes& c, const std::string& mobile, const std::string& vitesse,
                         const std::string& duree, double attendu, const std::string& unite) {
  EcrireLignesEnonce(c, {{2, "Un " + mobile + " se déplace à une vitesse constante"},
                         {3, "de " + vitesse + " pendant " + duree + "."},
                         {4, "Quelle distance en " + unite + " a$-t$-il parcourue ?"}});
  c.valeursAttendues[1] = attendu;
}

void EnonceExo223(TdonneesCommunes& c) {
  DefinirExercice(c, "Mouvement uniforme : calcul d'une distance", 5, 1, 1049);
  DefinirChamps(c, 1, typeReponseDecimal);
  EncadrerEnonce(c, 40, 4.5);
  // A question outside the table leaves the title, field and frame in place with no text and no
  // expected value.
  if (const TdistanceExo223* d = DonneesQuestion(distancesExo223, c.question))
    PoserQuestionExo223(c, d->mobile, d->vitesse, d->duree, d->attendu, d->unite);
}

void SolutionExo223(TdonneesCommunes& c) {
  // The explanations vary too much in length and method to sit in the table, so they are written
  // per question. A number without a case writes nothing.
  switch (c.question) {
    case 1:
      EcrireLignesSolution(c, {{3, "En 2 heures, le cycliste a parcouru 84 km  (2 * 42)."},
                               {4, "En 30 minutes, il a parcouru 21 km  (42 : 2)."},
                               {5, "Il a donc parcouru en tout 105 km  (84 + 21)."}});
      break;
    case 2:
      // The speed is per minute, so the duration is brought to minutes before multiplying, and
      // metres become kilometres at the end.
      EcrireLignesSolution(c, {{3, "1 h 20 min = 60 min + 20 min = 80 min ;   75 * 80 = 6000"},
                               {4, "Le promeneur a donc parcouru 6000 m, soit 6 km."}});
      break;
    case 3:
      // Same method with a speed per second: 30 min becomes 1800 s, and 150 * 1800 metres make 270
      // km.
      EcrireLignesSolution(c, {{3, "30 min = (30 * 60) s = 1800 s"},
                               {4, "150 * 1800 = 270 000"},
                               {5, "L'aviateur a donc parcouru 270 000 m, soit 270 km."}});
      break;
    case 4:
      EcrireLignesSolution(c, {{3, "2 min = (2 * 60) s = 120 s"},
                               {4, "1,5 * 120 = 180"},
                               {5, "Le somnambule a donc parcouru 180 m."},
                               {6, "(s'il n'a pas fait avant une mauvaise chute...)"}});
      break;
    case 5:
      // A fraction of an hour replaces the conversion: 20 min is a third of an hour, so 12 : 3 =
      // 4.
      EcrireLignesSolution(c, {{3.5, "20 min est le tiers d'une heure."},
                               {5, "L'éléphant a donc parcouru 4 km (12 : 3)."}});
      break;
  }
}

// ---------------------------------------------------------------- 224

struct TdureeExo224 {
  const char* mobile;  // nul : la question écrit ses propres lignes
  // Null together with mobile in the row that writes its own lines. These pointers must not reach
  // PoserQuestionExo224, whose std::string parameters cannot be built from null.
  const char* vitesse;
  const char* distance;
  // Already split as the pupil must enter it, with minutes and seconds below 60: 5.5 h is stored
  // as 5, 30, 0.
  int heures, minutes, secondes;
};
// The third row keeps just its duration, since its sentence does not fit the common pattern. It
// still holds its place so that later rows match their question numbers.
const TdureeExo224 dureesExo224[] = {
    {"escargot", "800 km par heure", "4400 km", 5, 30, 0},
    {"requin", "15 km par heure", "2500 m", 0, 10, 0},
    {nullptr, nullptr, nullptr, 0, 0, 16},
    {"cormoran", "40 km par heure", "290 km", 7, 15, 0},
};

void PoserQuestionExo224(TdonneesCommunes& c, const std::string& mobile, const std::string& vitesse,
                         const std::string& distance, int heures, int minutes, int secondes) {
  EcrireLignesEnonce(c, {{2, "Un " + mobile + " se déplace à une vitesse constante"},
                         {3, "de " + vitesse + "."},
                         {4, "Combien de temps lui faut$-il pour parcourir " + distance + " ?"}});
  // The answer fields are set along with the text, so both ways through EnonceExo224 have to end
  // with this call.
  DefinirChampsDuree(c, heures, minutes, secondes);
}

void EnonceExo224(TdonneesCommunes& c) {
  DefinirExercice(c, "Mouvement uniforme : calcul d'une durée", 4, 3, 1049);
  EncadrerEnonce(c, 44, 4.5);
  const TdureeExo224* d = DonneesQuestion(dureesExo224, c.question);
  if (!d) return;
  // Tests for the common pattern before any text is converted; the row with null texts has to take
  // the other path.
  if (d->mobile) {
    PoserQuestionExo224(c, d->mobile, d->vitesse, d->distance, d->heures, d->minutes, d->secondes);
    return;
  }
  // Reached for question 3. The speed is in cm and the height in m: 1200 : 75 = 16 seconds, the
  // value held by the row.
  EcrireLignesEnonce(c, {{2, "Un écureuil grimpe à une vitesse constante de"},
                         {3, "75 cm par seconde sur un arbre de 12 m de hauteur."},
                         {4, "Combien de temps lui faut$-il pour parvenir au sommet ?"}});
  DefinirChampsDuree(c, d->heures, d->minutes, d->secondes);
}

void SolutionExo224(TdonneesCommunes& c) {
  switch (c.question) {
    case 1:
      EcrireLignesSolution(c, {{3, "4400 : 800 = 5,5"},
                               {4, "L'escargot a donc mis 5,5 h, soit 5 h 30 min."},
                               {5, "(vous avez sans doute deviné que la profession"},
                               {6, "  de cet escargot était : pilote d'avion)"}});
      break;
    case 2:
      // This table belongs to the solution zone, and it must be created before being filled by
      // name. It sets 15 000 m against 60 min and 2 500 m against x, so x = 60 * 2 500 : 15 000 =
      // 10.
      AjouterTableauRegulier(c.zoneTexteSolution, "t1", 2, 48, 3, 2, 10, 1.5);
      RemplirTableau(c.zoneTexteSolution, "t1", "15 000 m\\60 min\\2 500 m\\ x min");
      EcrireLignesSolution(c, {{3, "Selon ce tableau, avec un $LPprodcroix;produit en croix; : "},
                               {5, "x = $F60 * 2 500;   15 000; = $F150 000; 15 000; = 10"},
                               {7, "Le requin a donc mis 10 min."}});
      break;
    case 3:
      EcrireLignesSolution(c, {{3, "12 m = 1200 cm        1200 : 75 = 16"}, {4, "L'écureuil met 16 secondes."}});
      break;
    case 4:
      // The decimal part of the quotient is a part of an hour, not a number of minutes: 7.25 h is
      // 7 h and 0.25 * 60 = 15 min.
      EcrireLignesSolution(c, {{3, "290 : 40 = 7,25"},
                               {4, "0,25 h = 15 min  (un quart d'heure)"},
                               {5, "Le cormoran met donc 7 h 15 min pour parcourir les 290 km."}});
      break;
  }
}

// ---------------------------------------------------------------- 225 et 226

// Une question de trois lignes d'énoncé et sa solution (lignes 3, 4, 5 sauf
// mention), sa valeur attendue et la largeur de son cadre.
struct TquestionTroisLignes {
  double largeurCadre;
  // All three lines are required: they are written without a test, unlike those of the solution.
  const char* enonce[3];
  // The unit depends on the exercise: seconds since midnight for the clock times of 225, km per
  // hour for the speeds of 226.
  double attendu;
  const char* solution[3];
  // Paired by index with solution. The position given beside a null line is not read, which is why
  // 0 can stand there.
  double lignesSolution[3];
};

// Leaves the type and number of answer fields to the caller, which lets 225 and 226 share it
// although one expects a time and the other a decimal number.
void PoserQuestionTroisLignes(TdonneesCommunes& c, const TquestionTroisLignes& q) {
  EncadrerEnonce(c, q.largeurCadre, 4.5);
  for (int i = 0; i < 3; ++i) EcrireEnonce(c, q.enonce[i], 2 + i);
  c.valeursAttendues[1] = q.attendu;
}

// A null entry is a shorter solution, not an error, and is skipped.
void SolutionTroisLignes(TdonneesCommunes& c, const TquestionTroisLignes& q) {
  for (int i = 0; i < 3; ++i)
    if (q.solution[i]) EcrireSolution(c, q.solution[i], q.lignesSolution[i]);
}

// Expected times are counted in seconds from midnight. Leaving at 13 h 25 for 3 h 45 gives 17 h
// 10, and 17 * 3600 + 10 * 60 = 61800. In the second row, 13 h 05 less 3 h 20 gives 9 h 45, so 9 *
// 3600 + 45 * 60 = 35100.
const TquestionTroisLignes horairesExo225[] = {
    {40,
     {"Un avion vole à la vitesse constante de 800 km/h.", "Il part à 13 h 25 min et parcourt 3 000 km.",
      "Quelle sera son heure d'arrivée ?"},
     61800,
     {"3000 : 800 = 3,75", "La durée du vol est donc 3,75 h, soit 3 h 45 min.", "L'heure d'arrivée est donc 17 h 10 min."},
     {3, 4, 5}},
    {40,
     {"Un avion vole à la vitesse constante de 600 km/h.", "Il parcourt 2 000 km et arrive à 13 h 05.",
      "Quelle a été son heure de départ ?"},
     35100,
     {"L'avion parcourt 1800 km en 3 h et 200 km en 20 min.", "La durée du vol est donc 3 h 20 min.",
      "L'heure de départ est donc 9 h 45 min."},
     {3, 4, 5}},
};

void EnonceExo225(TdonneesCommunes& c) {
  DefinirExercice(c, "Mouvement uniforme : calcul d'un horaire", 2, 3, 1054);
  AfficherCalculatrice(c);
  // One field takes the whole clock time, where exercise 224 uses three integer fields. Its
  // expected value is then a single number of seconds.
  DefinirChamps(c, 1, typeReponseDuree);
  if (const TquestionTroisLignes* d = DonneesQuestion(horairesExo225, c.question)) PoserQuestionTroisLignes(c, *d);
}

void SolutionExo225(TdonneesCommunes& c) {
  if (const TquestionTroisLignes* d = DonneesQuestion(horairesExo225, c.question)) SolutionTroisLignes(c, *d);
}

const TquestionTroisLignes vitessesExo226[] = {
    {38,
     {"Un espadon parcourt 300 km en 8 heures", "à vitesse constante.",
      "Combien parcourt$-il de kilomètres par heure ?"},
     37.5,
     {"300 : 8 = 37,5", "L'espadon a donc une vitesse de 37,5 kilomètres par heure.", nullptr},
     {3, 4, 0}},
    {40,
     {"Une hirondelle parcourt 270 km en 6 heures", "à vitesse constante.",
      "Quelle est sa vitesse en kilomètres par heure ?"},
     45,
     {"270 : 6 = 45", "L'hirondelle vole donc à 45 km/h.", nullptr},
     {3, 4, 0}},
    {43,
     {"Entre 8 h 50 et 11 h 20, un automobiliste, qui", "roulait à vitesse constante, a parcouru 300 km.",
      "Combien a$-t$-il parcouru de kilomètres par heure ?"},
     120,
     {"La durée du trajet est de 2 h 30 min, soit 2,5 h.", "$F300; 2,5; = $F600;  5; = 120",
      "L'automobiliste roulait donc à 120 km/h."},
     {3, 5, 7}},
};

void EnonceExo226(TdonneesCommunes& c) {
  DefinirExercice(c, "Mouvement uniforme : calcul d'une vitesse", 3, 3, 1049);
  // Decimal because a speed need not be whole: 300 : 8 = 37.5.
  DefinirChamps(c, 1, typeReponseDecimal);
  if (const TquestionTroisLignes* d = DonneesQuestion(vitessesExo226, c.question)) PoserQuestionTroisLignes(c, *d);
}

void SolutionExo226(TdonneesCommunes& c) {
  if (const TquestionTroisLignes* d = DonneesQuestion(vitessesExo226, c.question)) SolutionTroisLignes(c, *d);
}

// ---------------------------------------------------------------- 227
//
// Le temps en abscisse, 3 unités par heure depuis 10 h en x = −8 ; la
// distance en ordonnée, 5 unités pour 100 km depuis 0 en y = −8.

const char* const lecturesExo227[] = {"J4", "J5", "I3", "I4", "[J5C]", "[J4A]", "[AI]", "[BI3]", "[CI4]"};

void EnonceExo227(TdonneesCommunes& c) {
  DefinirExercice(c, "Mouvement uniforme : Lecture d'un graphique", 1, 8, 1049);
  DefinirChamps(c, 2, typeReponseNombre);
  // The two speeds are read off the graph drawn below: 180 km in 2 h before the stop, then 340 -
  // 180 = 160 km in 2 h after it. Moving a point of the route means changing these values too.
  c.valeursAttendues[1] = 90;
  c.valeursAttendues[2] = 80;
  EncadrerEnonce(c, 45.5, 7.7);
  EcrireLignesEnonce(c, {{2, "Le graphique représente la distance en km parcourue par"},
                         {3.3, "un véhicule pendant un déplacement entre 10 h et 15 h."},
                         {4.6, "Calculer la vitesse en km / h du véhicule :"},
                         {5.9, "a. avant son arrêt intermédiaire ;"},
                         {7.2, "b. après son arrêt intermédiaire."}});

  // The text and expected values are set before this point, so without a figure zone the question
  // still has both.
  Tzone* z = PlacerGraphiqueEnonce(c, 2.1);
  if (!z) return;

  // Les graduations et leurs étiquettes.
  AjouterPetitPoint(z, "O", clNoir, -8, -8, -1.5, 0.1);
  // The internal name serves later calls and the label is what the pupil sees. Here "O" is the
  // corner of the graph, marked as 10 h.
  ChangerEtiquette(z, "O", "10 h");
  AjouterPoint(z, "I", clNoir, -2, -8, -1.5, 0.1);
  ChangerEtiquette(z, "I", "12 h");
  // Red marks belong to the readings and stay hidden until the solution; black ones are the
  // ordinary graduations. Three hours after 10 h gives x = -8 + 3 * 3 = 1.
  AjouterPoint(z, "I3", clRouge, 1, -8, -1.5, 0.1);
  ChangerEtiquette(z, "I3", "13 h");
  AjouterPoint(z, "I4", clRouge, 7, -8, -1.5, 0.1);
  ChangerEtiquette(z, "I4", "15 h");
  AjouterQuatriemeSommet(z, "I2", "O", "I", "I", -1, 0.1, clNoir);
  ChangerEtiquette(z, "I2", "14 h");
  AjouterPoint(z, "J", clNoir, -8, -3, -3, -0.5);
  ChangerEtiquette(z, "J", "100");
  // 180 km gives y = -8 + 180 * 5 / 100 = 1, the height of the stop; 340 km gives 9 in the same
  // way.
  AjouterPoint(z, "J4", clRouge, -8, 1, -3, -0.3);
  ChangerEtiquette(z, "J4", "180");
  AjouterPoint(z, "J5", clRouge, -8, 9, -3, -0.3);
  ChangerEtiquette(z, "J5", "340");
  AjouterQuatriemeSommet(z, "J2", "O", "J", "J", -3, -0.7, clNoir);
  ChangerEtiquette(z, "J2", "200");
  // Adds one step of 100 to J2, so J2 has to be built first: y = 2 + 5 = 7, the place of 300.
  AjouterQuatriemeSommet(z, "J3", "O", "J2", "J", -3, -0.5, clNoir);
  ChangerEtiquette(z, "J3", "300");
  AjouterPetitPoint(z, "y", clNoir, -8, 9.8, 0.1, -0.5);
  ChangerEtiquette(z, "y", "Distance en km");

  // Le trajet : 180 km de 10 h à 12 h, arrêt jusqu'à 13 h, 160 km jusqu'à 15 h.
  AjouterPointSansEtiquette(z, "A", clNoir, -2, 1);
  // Same height as A, so the segment between them is horizontal: time passes and the distance does
  // not change.
  AjouterPointSansEtiquette(z, "B", clNoir, 1, 1);
  AjouterPointSansEtiquette(z, "C", clNoir, 7, 9);
  // The three points remain usable as segment ends once hidden. They are absent from the list of
  // readings, so the solution does not bring them back.
  for (const char* p : {"A", "B", "C"}) CacherObjet(z, p);
  // The figure was set up without axes, and these two half-lines from O take their place.
  AjouterDemiDroite(z, "O", "I", clNoir, 1, 1);
  AjouterDemiDroite(z, "O", "J", clNoir, 1, 1);
  AjouterSegment(z, "O", "A", clBleu);
  AjouterSegment(z, "A", "B", clBleu);
  AjouterSegment(z, "B", "C", clBleu);

  // Les lectures du graphique, que montre la solution.
  for (const auto& [a, b] : {std::pair{"J5", "C"}, {"J4", "A"}, {"A", "I"}, {"B", "I3"}, {"C", "I4"}})
    AjouterSegmentStyle(z, a, b, clRouge, 3, 1);
  // Names in brackets designate the segments just added, with the ends in the order given in the
  // loop above. Changing a pair there means changing its name in the list.
  for (const char* nom : lecturesExo227) CacherObjet(z, nom);
}

void SolutionExo227(TdonneesCommunes& c) {
  // Reveals on the statement's figure exactly what EnonceExo227 hid from the same list, so the
  // reading lines appear over the graph the pupil has been using.
  for (const char* nom : lecturesExo227) MontrerObjet(c.zoneFigureEnonce, nom);
  EcrireLignesSolution(c, {{2.5, "a. Vitesse moyenne avant l'arrêt : 90 km/h (180 km parcourus en 2 h)."},
                           {4, "b. Vitesse moyenne après l'arrêt : 80 km/h (160 km parcourus en 2 h)."}});
}

// ---------------------------------------------------------------- 228

struct TconversionExo228 {
  const char* duree;
  // Inserted in the instruction and also the unit of attendu: 3 h 43 min is expected as 223 in
  // minutes, while 1 h 15 min is expected as 1.25 in hours.
  const char* unite;
  // Rounded to the hundredth where the division does not end, as the statement asks: 53 : 60 =
  // 0.8833... is stored as 0.88, and 1 h 55 min as 1.92.
  double attendu;
  // Rows give one to three lines; the entries left out are null and are skipped when the solution
  // is written.
  const char* solution[3];
  double lignes[3];
};
// Ten rows for the ten questions announced in EnonceExo228. In the last one hours and seconds are
// both brought to minutes: 60 + 17 + 0.5 = 77.5.
const TconversionExo228 conversionsExo228[] = {
    {"3 h 43 min", "minutes", 223, {"3 h = 3 * 60 min = 180 min", "Donc 3 h 43 min = 180 min + 43 min = 223 min"},
     {3.5, 5}},
    {"1 h 15 min", "heures", 1.25, {"15 min = $F15;60; h = 0,25 h", "Donc 1 h 15 min = 1,25 h"}, {3.5, 5}},
    {"2 h 12 min", "heures", 2.2, {"12 min = $F12;60; h = 0,2 h", "Donc 2 h 12 min = 2,2 h"}, {3.5, 5}},
    {"3 h 27 min", "heures", 3.45, {"27 min = $F27;60; h = 0,45 h", "Donc 3 h 27 min = 3,45 h"}, {3.5, 5}},
    {"53 min", "heures", 0.88, {"53 min = $F53;60; h $= 0,88 h"}, {3.5}},
    {"1 h 55 min", "heures", 1.92, {"55 min = $F55;60; h $= 0,92 h", "Donc 1 h 55 min $= 1,92 h"}, {3.5, 5}},
    {"4 min 17 s", "secondes", 257, {"4 min = 4 * 60 s = 240 s", "Donc 4 min 17 s = 240 s + 17 s = 257 s"},
     {3.5, 5}},
    {"8 min 45 s", "minutes", 8.75, {"45 s = $F45;60; min = 0,75 min", "Donc 8 min 45 s = 8,75 min"}, {3.5, 5}},
    {"2 min 40 s", "minutes", 2.67, {"40 s = $F40;60; min $= 0,67 min", "Donc 2 min 40 s $= 2,67 min"}, {3.5, 5}},
    {"1 h 17 min 30 s", "minutes", 77.5,
     {"1 h = 60 min", "30 s = 0,5 min (une demi minute)", "Donc 1 h 17 min 30 s = 77,5 min"},
     {3, 4.5, 6}},
};

void PoserDureeExo228(TdonneesCommunes& c, const std::string& duree, const std::string& unite, double attendu) {
  EcrireLignesEnonce(c, {{2, "Transformer en " + unite + " une"}, {3, "durée de " + duree + "."}});
  c.valeursAttendues[1] = attendu;
}

void EnonceExo228(TdonneesCommunes& c) {
  DefinirExercice(c, "Du système h / min / s au système décimal", 10, 1);
  AfficherCalculatrice(c);
  DefinirChamps(c, 1, typeReponseDecimal);
  EncadrerEnonce(c, 32, 4.5);
  EcrireEnonce(c, "On $LPtroncarr;arrondira; si nécessaire au centième.", 4);
  if (const TconversionExo228* d = DonneesQuestion(conversionsExo228, c.question))
    PoserDureeExo228(c, d->duree, d->unite, d->attendu);
}

void SolutionExo228(TdonneesCommunes& c) {
  if (const TconversionExo228* d = DonneesQuestion(conversionsExo228, c.question))
    for (int i = 0; i < 3; ++i)
      if (d->solution[i]) EcrireSolution(c, d->solution[i], d->lignes[i]);
}

// ---------------------------------------------------------------- 229

struct TconversionExo229 {
  const char* duree;
  // Carried over into the larger unit where needed: 145 min is expected as 2 h 25 min 0 s, and
  // 63.5 min as 1 h 3 min 30 s.
  int heures, minutes, secondes;
  // The digits in these two names are the lines where the texts go, 3.5 and 5. This first text is
  // required, since it is written without a test.
  const char* solution35;
  const char* solution5;  // nul : pas de seconde ligne
};
// The decimal part is multiplied by 60 to pass to the next unit down: 0.45 h gives 27 min, and
// 0.25 min gives 15 s. Each result here falls on a whole number of seconds.
const TconversionExo229 conversionsExo229[] = {
    {"3,75 h", 3, 45, 0, "0,75 h = 0,75 * 60 min = 45 min", "Donc 3,75 h  = 3 h 45 min"},
    {"2,6 h", 2, 36, 0, "0,6 h = 0,6 * 60 min = 36 min", "Donc 2,6 h  = 2 h 36 min"},
    {"15,25 min", 0, 15, 15, "0,25 min = 0,25 * 60 s = 15 s", "Donc 15,25 min  = 15 min 15 s"},
    {"145 min", 2, 25, 0, "145 min = 120 min + 25 min = 2 h 25 min", nullptr},
    {"63,5 min", 1, 3, 30, "63,5 min = (60 + 3 + 0,5) min", "Donc 63,5 min  = 1 h 3 min 30 s"},
    {"4,45 h", 4, 27, 0, "0,45 h = 0,45 * 60 min = 27 min", "Donc 4,45 h  = 4 h 27 min"},
};

void PoserDureeExo229(TdonneesCommunes& c, const std::string& duree, int heures, int minutes, int secondes) {
  EcrireLignesEnonce(c, {{2, "Transformer en h / min / s"}, {3, "une durée de " + duree + "."}});
  // Sets up the three fields and their values, which is why EnonceExo229 does not call
  // DefinirChamps.
  DefinirChampsDuree(c, heures, minutes, secondes);
}

void EnonceExo229(TdonneesCommunes& c) {
  DefinirExercice(c, "Du système décimal au système h / min / s", 6, 2);
  AfficherCalculatrice(c);
  EncadrerEnonce(c, 32, 4.5);
  EcrireEnonce(c, "On $LPtroncarr;arrondira; si nécessaire à la seconde.", 4);
  if (const TconversionExo229* d = DonneesQuestion(conversionsExo229, c.question))
    PoserDureeExo229(c, d->duree, d->heures, d->minutes, d->secondes);
}

void SolutionExo229(TdonneesCommunes& c) {
  const TconversionExo229* d = DonneesQuestion(conversionsExo229, c.question);
  // Needed before the first text is read, since an unknown question has no row.
  if (!d) return;
  EcrireSolution(c, d->solution35, 3.5);
  if (d->solution5) EcrireSolution(c, d->solution5, 5);
}

// Each exercise has its own pair of functions, so both bounds of a row are equal. None of these
// functions looks at the exercise number, so the pairing made here is what ties a number to its
// content.
const TexerciceChapitre lignes[] = {
    {223, 223, EnonceExo223, nullptr, SolutionExo223},
    {224, 224, EnonceExo224, nullptr, SolutionExo224},
    {225, 225, EnonceExo225, nullptr, SolutionExo225},
    {226, 226, EnonceExo226, nullptr, SolutionExo226},
    {227, 227, EnonceExo227, nullptr, SolutionExo227},
    {228, 228, EnonceExo228, nullptr, SolutionExo228},
    {229, 229, EnonceExo229, nullptr, SolutionExo229},
};

}  // namespace

// The header included above declares this name extern, which makes it visible to the chapter's
// list of groups, while the table it is built from stays private to this file.
const TgroupeExercices exercicesMouvementCh05 = lignes;
