// Chapitre 13, « Unités de volume et de capacité » : une conversion par
// question, entre unités de volume (560), de capacité (561) ou de l'une à
// l'autre (562). Données fixes ; la solution donne l'égalité complète.
#include "chapters/ch13/exo5ch13.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"

namespace {

constexpr int coursUnitesVolume = 1133;

// Une question : largeur du cadre, énoncé, valeur attendue, solution.
struct TconversionVolumeCh13 {
  // The expected value and the solution sentence are both typed by hand, one as a number for
  // checking, the other with French spacing and comma for display. Nothing ties them together, so
  // edit both.
  double largeur;
  const char* enonce;
  double attendu;
  const char* solution;
};

// Each step between neighbouring cubic units is a factor of 1000. From cm³ to m³ there are two
// steps: 5674,5 / 1 000 000 = 0,0056745.
const TconversionVolumeCh13 conversions560[] = {
    {25, "Transformer 53,4 m$03$1 en dm$03$1.", 53400, "53,4 m$03$1 = 53 400 dm$03$1."},
    {27, "Transformer 5 674,5 cm$03$1 en m$03$1.", 0.0056745, "5674,5 cm$03$1 = 0,005 674 5 m$03$1."},
    {25, "Transformer 5,75 dm$03$1 en cm$03$1.", 5750, "5,75 dm$03$1 = 5 750 cm$03$1."},
    {27, "Transformer 7850 mm$03$1 en cm$03$1.", 7.85, "7850 mm$03$1 = 7,850 cm$03$1."},
    {28, "Transformer 25 000 mm$03$1 en dm$03$1.", 0.025, "25 000 mm$03$1 = 0,025 dm$03$1."},
    {25, "Transformer 5400 dm$03$1 en m$03$1.", 5.4, "5 400 dm$03$1 = 5,4 m$03$1."},
};

// Here a step is only a factor of 10: from L to cL there are two, so 25,4 becomes 2540.
const TconversionVolumeCh13 conversions561[] = {
    {22, "Transformer 25,4 L en cL.", 2540, "25,4 L = 2 540 cL."},
    {22.5, "Transformer 3,4 mL en cL.", 0.34, "3,4 mL = 0,34 cL."},
    {21.5, "Transformer 150 cL en L.", 1.5, "150 cL = 1,5 L."},
    {21.5, "Transformer 3,2 L en mL.", 3200, "3,2 L = 3 200 mL."},
    {22.5, "Transformer 5,6 dL en mL.", 560, "5,6 dL = 560 mL."},
    {24, "Transformer 6200 mL en dL.", 62, "6200 mL = 62 dL."},
};

// The link between the two families is 1 L = 1 dm³, hence 1 mL = 1 cm³. For 64 m³: 64 000 dm³ = 64
// 000 L, and at 100 L per hL this makes 640 hL.
const TconversionVolumeCh13 conversions562[] = {
    {22, "Transformer 35 L en cm$03$1.", 35000, "35 L = 35 000 cm$03$1."},
    {22.5, "Transformer 25 cL en cm$03$1.", 250, "25 cL = 250 cm$03$1."},
    {22, "Transformer 64 m$03$1 en hL.", 640, "64 m$03$1 = 640 hL."},
    {22.5, "Transformer 47 dm$03$1 en cL.", 4700, "47 dm$03$1 = 4 700 cL."},
    {23.5, "Transformer 9,5 dL en mm$03$1.", 950000, "9,5 dL = 950 000 mm$03$1."},
    {23.5, "Transformer 125 dm$03$1 en hL.", 1.25, "125 dm$03$1 = 1,25 hL."},
    {25, "Transformer 4 520 cm$03$1 en dL.", 45.2, "4520 cm$03$1 = 45,2 dL."},
    {22, "Transformer 57 L en mm$03$1.", 57000000, "57 L = 57 000 000 mm$03$1."},
    {23, "Transformer 43,5 L en cm$03$1.", 43500, "43,5 L = 43 500 cm$03$1."},
};

// N is deduced from the table, so the number of questions follows the number of rows: 6, 6 and 9
// here. Adding a row adds a question, with nothing else to update.
template <std::size_t N>
void PoserConversion(TdonneesCommunes& c, const char* titre, const TconversionVolumeCh13 (&table)[N]) {
  DefinirExercice(c, titre, int(N), 1, coursUnitesVolume);
  // The row is chosen by c.question alone; nothing is drawn at random, and the same question gives
  // the same conversion each time.
  const TconversionVolumeCh13& q = LigneDeTable(table, c.question);
  UnChampReponse(c, typeReponseDecimal);
  EncadrerEnonce(c, q.largeur, 2.5);
  EcrireEnonce(c, q.enonce, 2);
  c.valeursAttendues[1] = q.attendu;
}

// Finds its row again from c.question, so each exercise must pass the same table here as to
// PoserConversion, or the solution would answer another question.
template <std::size_t N>
void EcrireConversion(TdonneesCommunes& c, const TconversionVolumeCh13 (&table)[N]) {
  EcrireSolution(c, LigneDeTable(table, c.question).solution, 2.5);
}

void EnonceExo560(TdonneesCommunes& c) { PoserConversion(c, "Conversions entre unités de volume", conversions560); }
void SolutionExo560(TdonneesCommunes& c) { EcrireConversion(c, conversions560); }

void EnonceExo561(TdonneesCommunes& c) {
  PoserConversion(c, "Conversions entre unités de capacité", conversions561);
}
void SolutionExo561(TdonneesCommunes& c) { EcrireConversion(c, conversions561); }

void EnonceExo562(TdonneesCommunes& c) {
  PoserConversion(c, "Conversions entre unités de volume et unités de capacité", conversions562);
}
void SolutionExo562(TdonneesCommunes& c) { EcrireConversion(c, conversions562); }

// The null third entry leaves the checking to the default routine, which suits a single decimal
// field.
const TexerciceChapitre lignes[] = {
    {560, 560, EnonceExo560, nullptr, SolutionExo560},
    {561, 561, EnonceExo561, nullptr, SolutionExo561},
    {562, 562, EnonceExo562, nullptr, SolutionExo562},
};

}  // namespace

const TgroupeExercices exercicesUnitesCh13 = lignes;
