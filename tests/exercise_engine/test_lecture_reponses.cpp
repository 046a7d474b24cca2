// Lecture des réponses tapées : lecteurs de nombres et de durées, jugement de
// chaque genre de réponse avec ses messages, questions chronométrées, champs
// qui peuvent rester vides, textes quelconques.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "exercise_engine/construction_question.h"
#include "exercise_engine/lecture_reponses.h"
#include "jugement_de_test.h"

namespace {

// ---------------------------------------------------------------- lecteurs de bas niveau

TEST(LectureNombres, TextesLus) {
  // valeur is numerateur divided by denominateur; a number without a slash has denominator 1. In
  // the error rows the zeros are fillers and are not compared.
  struct Cas {
    std::string texte;
    int statut;
    double valeur, numerateur, denominateur;
  };
  // A decimal needs digits on both sides of a single separator, and a sign is read only at the
  // very front, so 3/-4 fails. Fifteen digits are accepted, sixteen refused. Literals such as
  // "\xA0" "000" are split because a hexadecimal escape takes in every hexadecimal digit that
  // follows it.
  const Cas cas[] = {
      {"3,50", lectureDecimal, 3.5, 3.5, 1},
      {"3.5", lectureDecimal, 3.5, 3.5, 1},
      {" 3,5 ", lectureDecimal, 3.5, 3.5, 1},
      {"3,5,0", lectureErreur, 0, 0, 0},
      {"3.5,0", lectureErreur, 0, 0, 0},
      {",5", lectureErreur, 0, 0, 0},
      {"3.", lectureErreur, 0, 0, 0},
      {"1 000", lectureEntier, 1000, 1000, 1},
      {"1\xA0" "000", lectureEntier, 1000, 1000, 1},  // espace insécable
      {"\x96" "3", lectureEntier, -3, -3, 1},         // tiret demi-cadratin
      {"\x97" "2,5", lectureDecimal, -2.5, -2.5, 1},  // tiret cadratin
      {"+7", lectureEntier, 7, 7, 1},
      {"--3", lectureErreur, 0, 0, 0},
      {"-3/4", lectureFraction, -0.75, -3, 4},
      {"3/-4", lectureErreur, 0, 0, 0},
      {"3/0", lectureDenominateurNul, 0, 0, 0},
      {"3/0,0", lectureDenominateurNul, 0, 0, 0},
      {"3/", lectureErreur, 0, 0, 0},
      {"1,5/2", lectureFractionDecimaux, 0.75, 1.5, 2},
      {"1/2/3", lectureErreur, 0, 0, 0},
      {"", lectureErreur, 0, 0, 0},
      {"123456789012345", lectureEntier, 123456789012345.0, 123456789012345.0, 1},
      {"1234567890123456", lectureErreur, 0, 0, 0},
      {"0,000000000000001", lectureDecimal, 1e-15, 1e-15, 1},
      {"3e2", lectureErreur, 0, 0, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.texte);
    double valeur = 0, denominateur = 0, numerateur = 0;
    int statut = 0;
    // Mind the order of the output arguments: the denominator comes before the numerator. Both are
    // doubles, so swapping them would compile.
    LireNombre(k.texte, valeur, statut, denominateur, numerateur);
    EXPECT_EQ(statut, k.statut);
    // A zero denominator has its own status but must count as a reading error, like unreadable
    // text.
    EXPECT_EQ(EstErreurLecture(statut), k.statut == lectureErreur || k.statut == lectureDenominateurNul);
    if (EstErreurLecture(statut)) continue;
    EXPECT_DOUBLE_EQ(valeur, k.valeur);
    EXPECT_DOUBLE_EQ(numerateur, k.numerateur);
    EXPECT_DOUBLE_EQ(denominateur, k.denominateur);
  }
  // Les décimaux sont bâtis chiffre à chiffre : 0,1 + 0,2 n'entre pas en jeu.
  double v = 0;
  int s = 0;
  LireDecimal("12,25", v, s);
  // Exact equality is meant: 12.25 is 49/4, which a double holds without rounding.
  EXPECT_EQ(v, 12.25);
  // LireEntier takes bare digits. The minus sign and the surrounding spaces that LireNombre
  // accepts are errors at this lower level.
  LireEntier("-3", v, s);
  EXPECT_EQ(s, lectureErreur);
  LireEntier(" 3", v, s);
  EXPECT_EQ(s, lectureErreur);
}

// Réductible : un facteur commun, ou le dénominateur 1 ; les termes extrêmes
// de 64 bits se jugent sans débordement (assainisseurs).
TEST(LectureNombres, FractionReductibleSurTousLesTermes) {
  // The smallest 64-bit value is -2^63 and has no positive counterpart in the type, so taking its
  // absolute value, or dividing it by -1, would overflow. The function must give an answer for it
  // without such a step.
  constexpr int64_t minimum = std::numeric_limits<int64_t>::min();
  constexpr int64_t maximum = std::numeric_limits<int64_t>::max();
  // The minimum is a power of two with a minus sign: it shares a factor with 2 but none with 3,
  // nor with the maximum, which is odd. A denominator of 1 counts as reducible even under 5, while
  // -1 and 0 do not.
  struct Cas {
    int64_t numerateur, denominateur;
    bool reductible;
  } cas[] = {
      {6, 4, true},        {3, 4, false},       {-6, 4, true},         {6, -4, true},
      {5, 1, true},        {0, 5, true},        {0, 1, true},          {1, 0, false},
      {minimum, 2, true},  {minimum, 3, false}, {2, minimum, true},    {minimum, minimum, true},
      {minimum, -1, false}, {maximum, minimum, false}, {maximum, maximum, true}, {minimum, 1, true},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(FractionReductible(k.numerateur, k.denominateur), k.reductible) << k.numerateur << " / " << k.denominateur;
}

TEST(LectureNombres, Durees) {
  // The result is in seconds, whatever the units typed.
  struct Cas {
    std::string texte;
    double secondes;  // -1 : illisible
  };
  // A last number without a unit takes the unit just below the previous one, and the limit of 60
  // does not apply to it: 1 h 62 gives 3600 + 62 * 60 = 7320, and 1 h 2 min 75 gives 3600 + 120 +
  // 75 = 3795. With its unit written, 75 min is refused. Only seconds may have decimals, and
  // nothing can follow them.
  const Cas cas[] = {
      {"1 h 2 min 3 s", 3723}, {"1h2min3s", 3723},  {"1 H 2 MIN 3 S", 3723}, {"62 min 3 s", -1},
      {"75 min", -1},          {"1 h 62", 7320},    {"2", -1},               {"2 min", 120},
      {"3 h 55 min", 14100},   {"3 h", 10800},      {"2 min 30", 150},       {"2 min 3,5 s", 123.5},
      {"59,5 s", 59.5},        {"60 s", -1},        {"3 s 4", -1},           {"1,5 h", -1},
      {"h", -1},               {"", -1},            {"2 min 3 s 4 min", -1}, {"1 h 2 min 75", 3795},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.texte);
    double valeur = 0;
    int statut = 0;
    LireDuree(k.texte, valeur, statut);
    if (k.secondes < 0) {
      EXPECT_TRUE(EstErreurLecture(statut));
    } else {
      EXPECT_FALSE(EstErreurLecture(statut));
      // Compared exactly, which is possible because the only fractional results, 123.5 and 59.5,
      // end in a half and are exact in binary.
      EXPECT_EQ(valeur, k.secondes);
    }
  }
}

// ---------------------------------------------------------------- jugement d'un champ

using Lecture = JugementDeTest;

// One row for field 1: the expected value is a number here, unlike in the genres judged against a
// text.
struct CasJugement {
  int genre;
  double attendu;
  std::string tape;
  unsigned char verdict;
  std::vector<std::string> lignes;
};

const std::string incomprise = "La réponse n'a pas été comprise.";
const std::string simplifiable = "Réponse simplifiable";
const std::string peutSimplifier = "La réponse peut être simplifiée.";
const std::string pasScientifique = "La réponse n'est pas comprise comme notation scientifique.";

// Judges every row through the same fixture. Settings placed in t.c before the call therefore hold
// for the whole table and stay in force for the next one in the same test.
void Verifier(Lecture& t, const std::vector<CasJugement>& cas) {
  for (const CasJugement& k : cas) {
    SCOPED_TRACE("genre " + std::to_string(k.genre) + " : " + k.tape);
    const auto r = t.Juger(k.genre, k.attendu, k.tape);
    EXPECT_EQ(r.verdict, k.verdict);
    EXPECT_EQ(r.lignes, k.lignes);
    // Refusé (6) ou incomplet (9) : l'image de la réponse non comprise.
    EXPECT_EQ(r.incorrecte, k.verdict == 6 || k.verdict == 9);
  }
}

// The same text fares differently by genre. For 4/2, genre 7 asks for a simpler form (9) and genre
// 1 refuses anything but an integer (6); genre 8 takes an unreduced fraction such as 2/4. Genre 6
// wants a reduced fraction of integers, though a plain 3 is enough when the value is whole.
TEST_F(Lecture, NombresEtFractions) {
  Verifier(*this, {
      {7, 3.5, "3,50", 1, {}},
      {7, 3.5, "3.5", 1, {}},
      {7, 3.5, " 3,5 ", 1, {}},
      {7, 3.5, "3,5,0", 6, {incomprise}},
      {7, 3.5, ",5", 6, {incomprise}},
      {7, 1000, "1 000", 1, {}},
      {7, 2, "2", 1, {}},
      {7, 2, "2,0", 1, {}},
      {7, 2, "3", 3, {}},
      {7, 2, "4/2", 9, {simplifiable, peutSimplifier}},
      {7, 2, "2/1", 9, {simplifiable, peutSimplifier}},
      {7, 1.5, "3/2", 1, {}},
      {7, 1.5, "3/2,0", 9, {simplifiable, peutSimplifier}},
      {7, 0.5, "12%", 6, {"Ne pas écrire \"%\" dans les réponses numériques."}},
      {6, 0.75, "3/4", 1, {}},
      {6, -0.75, "-3/4", 1, {}},
      {6, 0.75, "6/8", 9, {simplifiable, peutSimplifier}},
      {6, 0.75, "0,75", 9, {"La réponse doit être donnée sous forme de fraction."}},
      {6, 0.75, "1,5/2", 9, {"La réponse doit utiliser seulement des nombres entiers."}},
      {6, 3, "3", 1, {}},
      {6, 0, "0/5", 9, {simplifiable, peutSimplifier}},
      {6, 0.75, "3/0", 6, {incomprise}},
      {1, 2, "4/2", 6, {"La réponse doit être un nombre entier."}},
      {1, 2, "2", 1, {}},
      {2, 0.5, "1/2", 6, {"La réponse doit être donnée sous forme décimale."}},
      {2, 0.5, "0,5", 1, {}},
      {8, 0.5, "2/4", 1, {}},
      {8, 0.5, "1,5/3", 1, {}},
      {99, 0.5, "2/4", 1, {}},  // genre inconnu : un nombre libre
  });
}

// Genre 20 wants a power of ten below the bar: 7/20 equals 0.35 but gets 9, and 3/1 passes since 1
// is 10 to the power 0.
TEST_F(Lecture, FractionsDecimalesEtDenominateursImposes) {
  Verifier(*this, {
      {20, 0.35, "35/100", 1, {}},
      {20, 0.35, "7/20", 9, {"La réponse doit être donnée sous forme de fraction décimale."}},
      {20, 0.35, "0,35", 9, {"La réponse doit être donnée sous forme de fraction décimale."}},
      {20, 3, "3/1", 1, {}},
      {10, 0.75, "3/4", 1, {}},
      {10, 0.75, "0,75", 9, {"La réponse doit être donnée sous forme de fraction."}},
  });
  // The imposed denominator is an extra condition: 350/1000 has the right value and is a decimal
  // fraction, yet gets 9 because 1000 is not 100.
  c.denominateurImpose = 100;
  Verifier(*this, {
      {20, 0.35, "35/100", 1, {}},
      {20, 0.35, "350/1000", 9, {"La réponse doit avoir pour dénominateur 100."}},
  });
  // An imposed denominator takes precedence over simplification, so 6/8 is right and its reduced
  // form 3/4 is not.
  c.denominateurImpose = 8;
  Verifier(*this, {
      {10, 0.75, "6/8", 1, {}},
      {10, 0.75, "3/4", 9, {"Réponse incorrecte", "La réponse doit avoir pour dénominateur 8."}},
  });
}

TEST_F(Lecture, DeuxReponsesAuMemeDenominateur) {
  // In this genre the value 1 does not impose a denominator of 1: it asks two fields to share the
  // same one, whatever it is.
  c.denominateurImpose = 1;
  // Field 1 must be judged first: its denominator is kept in c.denominateurReponseA and field 2 is
  // then measured against it. With 4 kept, 2/4 is accepted unreduced, while 1/2 has the right
  // value but the denominator 2.
  EXPECT_EQ(Juger(10, 0.25, "1/4", 1, 2).verdict, 1);
  EXPECT_EQ(c.denominateurReponseA, 4);
  EXPECT_EQ(Juger(10, 0.5, "2/4", 2, 2).verdict, 1);
  const auto r = Juger(10, 0.5, "1/2", 2, 2);
  EXPECT_EQ(r.verdict, 9);
  EXPECT_EQ(r.lignes, (std::vector<std::string>{"Réponse incorrecte",
                                                "Les réponses a et b doivent avoir le même dénominateur."}));
  // Un dénominateur de 15 chiffres se garde entier.
  EXPECT_EQ(Juger(10, 1, "999999999999999/999999999999999", 1, 2).verdict, 1);
  // This value is far beyond 32 bits, so the stored denominator needs a wider type.
  EXPECT_EQ(c.denominateurReponseA, 999999999999999);
}

// The two bounds differ: 180 is allowed in genre 12, 360 is excluded in genre 13. The degree sign
// is removed only from the end, so °90 cannot be read. An angle out of range is refused with a
// message rather than judged wrong.
TEST_F(Lecture, Angles) {
  Verifier(*this, {
      {12, 90, "90°", 1, {}},
      {12, 90, "90 °", 1, {}},
      {12, 180, "180", 1, {}},
      {12, 90, "-5", 6, {"La réponse doit être un nombre positif."}},
      {12, 90, "190°", 6, {"La réponse doit être un nombre inférieur ou égal à 180."}},
      {12, 90, "°90", 6, {incomprise}},
      {13, 200, "200°", 1, {}},
      {13, 200, "360", 6, {"La réponse doit être un nombre inférieur à 360."}},
      {7, 90, "90°", 6, {incomprise}},  // le signe degré n'est ôté que des angles
  });
}

// The expected number is the coefficient of pi, 3.5, not the product. The coefficient must be a
// decimal placed before pi: 7/2 has the right value and is still refused.
TEST_F(Lecture, MultiplesDePi) {
  Verifier(*this, {
      {31, 3.5, "3,5 pi", 1, {}},
      {31, 3.5, "3.5PI", 1, {}},
      {31, 3.5, "4 pi", 3, {}},
      {31, 3.5, "3,5", 6, {"La réponse doit utiliser $~p pour être exacte."}},
      {31, 3.5, "pi 3,5", 6, {"La réponse doit être un décimal suivi par pi.", "Exemple : 3,5 pi pour signifier 3,5 $~p."}},
      {31, 3.5, "7/2 pi", 6, {"La réponse doit être donnée sous forme décimale."}},
  });
}

TEST_F(Lecture, NotationScientifique) {
  // The expected answer is split in two: the exponent lives here and the rows carry the factor
  // 1.5, so both have to match for the verdict 1.
  c.reponses[1].exposantAttendu = 3;
  // The factor must be at least 1 and less than 10. 15*10P2 and 0,15*10P4 both equal 1500, the
  // expected value, and are refused for their form; the reason is printed before the general line.
  // For an exponent that is too large or too small the general line comes first.
  Verifier(*this, {
      {32, 1.5, "1,5*10P3", 1, {}},
      {32, 1.5, "1.5 * 10p 3", 1, {}},
      {32, 1.5, "1,5*10P+3", 1, {}},
      {32, 1.5, "1,5*10P2", 3, {}},
      {32, 1.5, "-1,5*10P3", 3, {}},
      {32, 1.5, "15*10P2", 6, {"En effet, 15 n'est pas inférieur à 10.", pasScientifique}},
      {32, 1.5, "0,15*10P4", 6, {"En effet, 0,15 est inférieur à 1.", pasScientifique}},
      {32, 1.5, "1,5*10P40000", 6, {pasScientifique, "La puissance de 10 est beaucoup trop grande."}},
      {32, 1.5, "1,5*10P-40000", 6, {pasScientifique, "La puissance de 10 est beaucoup trop petite."}},
      {32, 1.5, "1,5*10P", 6, {pasScientifique}},
      {32, 1.5, "*10P3", 6, {pasScientifique}},
      {32, 1.5, "1500", 6, {pasScientifique}},
      {32, 1.5, "1,5*10Pa", 6, {pasScientifique}},
      {7, 1500, "1,5*10P3", 6, {"La notation scientifique n'est pas autorisée ici."}},
  });
  // With several fields this message designates the field by its number, 2, where the other
  // messages use a letter.
  const auto r = Juger(7, 1500, "1,5*10P3", 2, 2);
  EXPECT_EQ(r.lignes, std::vector<std::string>{"La notation scientifique n'est pas autorisée pour la réponse 2."});
}

TEST_F(Lecture, MotsEtComparaisons) {
  // These are the two letters that genre 36 compares; an answer naming another letter, or the same
  // one twice, is refused.
  c.reponses[1].variable = "ab";
  const std::string comparaison = "La réponse n'a pas été comprise (taper a < b  ou  a = b  ou  a > b).";
  // Words and signs are turned into numbers before the comparison: in these rows 0 stands for V
  // and for a<b, 1 for F, N and a=b. Since b>a is read as a<b, the order of writing does not
  // matter.
  Verifier(*this, {
      {30, 0, "V", 1, {}},
      {30, 0, " vrai ", 1, {}},
      {30, 0, "F", 3, {}},
      {30, 1, "faux", 1, {}},
      {30, 0, "oui", 6, {"La réponse n'a pas été comprise (taper V ou F)."}},
      {35, 1, "non", 1, {}},
      {35, 1, "O", 3, {}},
      {35, 1, "x", 6, {"La réponse n'a pas été comprise (taper O ou N)."}},
      {36, 0, "a<b", 1, {}},
      {36, 0, "b>a", 1, {}},
      {36, 0, "a > b", 3, {}},
      {36, 1, "b=a", 1, {}},
      {36, 0, "a<a", 6, {comparaison}},
      {36, 0, "a<c", 6, {comparaison}},
      {36, 0, "a<<b", 6, {comparaison}},
  });
  // The last row was refused and the stored value is 0, which is also the number for a<b. The
  // stored value alone therefore cannot tell a refusal from an answer; the verdict must be read.
  EXPECT_EQ(c.valeursSaisies[1], 0);
}

// Any unreadable duration gets the same four lines, whatever the cause. By contrast 1 h 62 is
// readable, as 7320 seconds, and is only wrong against 3723.
TEST_F(Lecture, DureesJugees) {
  const std::vector<std::string> duree = {
      incomprise, "Exemple de réponse comprise : 1 h 2 min 3 s   ou   2 min   ou    3 h 55 min",
      "Le nombre de minutes ou de secondes doit être inférieur à 60.",
      "Le nombre d'heures ou de minutes doit être entier."};
  Verifier(*this, {
      {37, 3723, "1 h 2 min 3 s", 1, {}},
      {37, 3723, "1h2min3s", 1, {}},
      {37, 3723, "62 min 3 s", 6, duree},
      {37, 3723, "75 min", 6, duree},
      {37, 3723, "1 h 62", 3, {}},
      {37, 3723, "2", 6, duree},
  });
}

TEST_F(Lecture, LibelleDesChampsMultiples) {
  // Field 2 of 3 puts the letter b in the middle of the sentence, so the whole line differs from
  // the one used for a single field.
  const auto r = Juger(7, 2, "deux", 2, 3);
  EXPECT_EQ(r.verdict, 6);
  EXPECT_EQ(r.lignes, std::vector<std::string>{"La réponse  $gb$N  n'a pas été comprise."});
}

TEST_F(Lecture, QuestionChronometreeTaitSesRefusCalmes) {
  // Mode 3 is the timed one. It changes what is shown and not the judgement: each verdict below is
  // the one the same text receives outside this mode.
  c.modeReponse = 3;
  c.reponses[1].variable = "ab";
  struct Cas {
    int genre;
    double attendu;
    std::string tape;
    unsigned char verdict;
    // True when the refusal must still show its message and image. Ordinary misreadings and
    // unsimplified answers stay silent, while angle bounds, V or F, comparisons and scientific
    // notation still speak.
    bool parle;
  };
  const Cas cas[] = {{7, 2, "deux", 6, false}, {37, 60, "75 min", 6, false}, {7, 2, "4/2", 9, false},
                     {1, 2, "4/2", 6, false},  {7, 2, "5%", 6, false},       {12, 90, "-5", 6, true},
                     {30, 0, "oui", 6, true},  {36, 0, "a<a", 6, true},      {7, 2, "2*10P0", 6, true},
                     {7, 2, "2", 1, false}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.tape);
    const auto r = Juger(k.genre, k.attendu, k.tape);
    EXPECT_EQ(r.verdict, k.verdict);
    EXPECT_EQ(!r.lignes.empty(), k.parle);
    // Text and image go together: a silent refusal must not leave the image of a misunderstood
    // answer behind.
    EXPECT_EQ(r.incorrecte, k.parle);
  }
}

TEST_F(Lecture, ChampQuiPeutResterVide) {
  // Without this permission an empty answer to a number question could not be read; with it, it
  // becomes an answer that can be right or wrong.
  c.reponses[1].videPermise = true;
  struct Cas {
    std::string tape, attendu;
    unsigned char verdict;
  };
  const Cas cas[] = {{"", "", 1}, {"", "12", 3}, {"12", "", 3}, {"12", "12", 1}, {"13", "12", 3}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.tape + " / " + k.attendu);
    // The expected text decides whether the field should be empty. The number 12 passed to Juger
    // stays the same in every row, so it cannot tell the two situations apart.
    c.textesAttendus[1] = k.attendu;
    EXPECT_EQ(Juger(7, 12, k.tape).verdict, k.verdict);
  }
}

// ---------------------------------------------------------------- textes quelconques

TEST_F(Lecture, TexteQuelconqueToujoursJuge) {
  // The fixed seed replays the same generator sequence, so a failure can be reproduced.
  std::mt19937 alea(20240605);
  const std::string pieces[] = {"0", "1", "9", ",", ".", "/", "-", "+", " ", "%", "°", "*10P", "pi", "h", "min",
                                "s", "V", "OUI", "<", "=", ">", "a", "b", "\xA0", "\x96", "\x97", "999999999999999"};
  // 50 and 255 stand beside the genres tested above, so that unusual genre numbers also meet
  // random text.
  const int genres[] = {0, 1, 2, 6, 7, 8, 10, 12, 13, 20, 30, 31, 32, 35, 36, 37, 38, 50, 255};
  for (int essai = 0; essai < 4000; ++essai) {
    std::string t;
    const std::size_t longueur = alea() % 79;
    while (t.size() < longueur) {
      if (alea() % 3 == 0)
        t += char(1 + alea() % 255);
      else
        t += pieces[alea() % std::size(pieces)];
    }
    // The last piece may go past the chosen length, hence the cut at 78. The min prevents resize
    // from padding a shorter text with null characters.
    t.resize(std::min<std::size_t>(t.size(), 78));
    c.modeReponse = alea() % 2 ? 2 : 3;
    // Gives 0, 1, 2, 3, 50, 100 or 150, which includes the special value 1 that makes two fields
    // share a denominator. c is not reset between tries, so a denominator kept by an earlier one
    // may still be there.
    c.denominateurImpose = int(alea() % 4) * (alea() % 2 ? 1 : 50);
    // Zero, one or two letters, and never two different ones: the comparison genre must cope with
    // a missing or repeated name.
    c.reponses[1].variable = std::string(alea() % 3, 'a');
    c.reponses[1].exposantAttendu = int(alea() % 5) - 2;
    c.reponses[1].precision = alea() % 2 ? 0 : 0.5;
    const int genre = genres[alea() % std::size(genres)];
    // The expected value goes from -1.5 to 1.5 in steps of a half, and either of two fields is
    // judged.
    const auto r = Juger(genre, double(int(alea() % 7) - 3) / 2, t, 1 + int(alea() % 2), 2);
    // Whatever the text, judging must end with one of the four verdicts; the genre and the text
    // are printed so that the failing case can be replayed alone.
    ASSERT_TRUE(r.verdict == 1 || r.verdict == 3 || r.verdict == 6 || r.verdict == 9)
        << "genre " << genre << " : " << t;
  }
}

}  // namespace
