// Chapitre 10, l'inégalité triangulaire sur des longueurs tirées en
// millimètres : cocher les triangles constructibles (422), cocher les cas de
// points alignés (423), encadrer le troisième côté d'un triangle (424).
#include <cstdlib>
#include <string>

#include "chapters/ch10/exo5ch10.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"
#include "page_engine/zone.h"

namespace {

// ---------------------------------------------------------------- 422 et 423

// Le code d de permutation range les trois longueurs a, b et c (la plus
// longue) sur AB, AC et BC.
struct Tpermutation {
  // Each field holds the letter of the length placed on that side, with 'c' standing for the
  // longest one.
  char ab, ac, bc;
};
// Each side receives the longest length in two of the six rows: AB in rows 0 and 5, AC in 2 and 4,
// BC in 1 and 3.
constexpr Tpermutation permutations[6] = {{'c', 'b', 'a'}, {'a', 'b', 'c'}, {'a', 'c', 'b'},
                                          {'b', 'a', 'c'}, {'b', 'c', 'a'}, {'c', 'a', 'b'}};

// A letter other than 'a' or 'b' gives the longest length.
double Choisir(char lettre, double a, double b, double c) { return lettre == 'a' ? a : lettre == 'b' ? b : c; }

// Les côtés de la case i dans les réels 3i - 2 (AB), 3i - 1 (AC), 3i (BC), son
// code dans valeurs i, et sa légende.
void PoserCase(TdonneesCommunes& c, int i, double a, double b, double longueur, int d) {
  Tzone* z = c.zoneFigureEnonce;
  // A code outside 0 to 5 falls back to row 0. ValiderExo422 applies the same rule when it reads
  // the code back, so both agree on which side is the longest.
  const Tpermutation& p = permutations[d < 0 || d > 5 ? 0 : d];
  const double ab = Choisir(p.ab, a, b, longueur), ac = Choisir(p.ac, a, b, longueur),
               bc = Choisir(p.bc, a, b, longueur);
  // Without a zone the lengths are not kept, but the caption is still written. For i = 2, code 0
  // and lengths 35, 50 and 90, the slots 4, 5 and 6 receive AB = 90, AC = 50 and BC = 35.
  if (z) {
    z->reels[3 * i - 2] = ab;
    z->reels[3 * i - 1] = ac;
    z->reels[3 * i] = bc;
    z->valeurs[i] = d;
  }
  EcrireCase(c, i, i,
             ReelEnTexte(i) + ".  AB = " + ReelEnTexte(ab) + " mm, AC = " + ReelEnTexte(ac) + " mm et BC = " +
                 ReelEnTexte(bc) + " mm",
             17.3);
}

// Les six cases sur trois lignes, aucune attendue encore.
void PreparerCases(TdonneesCommunes& c, double largeur, double hauteur) {
  c.modeReponse = modeReponseCocher;
  c.baremeQuestion = 1;
  EncadrerEnonce(c, largeur, hauteur);
  EcrireRemarqueHasard(c, 6);
  // Les légendes, plus longues que la moitié de la ligne, débordaient des
  // cases de pleine largeur : la grille va jusqu'au bord droit de la zone.
  const double marge = c.zoneTexteEnonce ? c.zoneTexteEnonce->marge : 0;
  PlacerCases(c, 3, 2, 25, 740 - 8 * marge);
  c.nbCases = 6;
  // The expected set is emptied here, so this function has to run before the loops that add the
  // right boxes.
  c.casesAttendues.Vider();
  c.texteSolution.clear();
}

// La première case où le choix de l'élève diffère de l'attendu ; 0 sinon.
int PremiereCaseFausse(const TdonneesCommunes& c) {
  // A box counts as wrong whether it was ticked by mistake or forgotten. Boxes are numbered from
  // 1, which leaves 0 free to mean that none differs.
  for (int i = 1; i <= 6; ++i)
    if (c.casesChoisies.Contient(i) != c.casesAttendues.Contient(i)) return i;
  return 0;
}

// Draws six independent triples and expects the boxes whose triangle exists.
void EnonceExo422(TdonneesCommunes& c) {
  PreparerCases(c, 42, 3.5);
  EcrireEnonce(c, "Parmi les triangles ABC dont les dimensions figurent", 2);
  EcrireEnonce(c, "ci$-dessous, lesquels peuvent être construits ?", 3);
  for (int i = 1; i <= 6; ++i) {
    // If Hasard(n) gives 0 to n - 1, the short sides stay below 60 and the third is at least 80.
    // It is always the longest, so a single comparison decides the case. The comparison is strict:
    // 35, 50 and 85 give a flat triangle, which is not expected.
    const int a = Hasard(20) + 30, b = Hasard(20) + 40, longueur = Hasard(20) + 80, d = Hasard(6);
    PoserCase(c, i, a, b, longueur, d);
    if (longueur < a + b) c.casesAttendues.Ajouter(i);
  }
  c.titreExercice = "Inégalité triangulaire - Triangles constructibles";
  c.coursARevoir = 1107;
}

// The two sets must match exactly. On a mistake, only the first wrong box is explained, with a
// reason that depends on whether it should have been ticked.
void ValiderExo422(TdonneesCommunes& c) {
  if (c.casesChoisies == c.casesAttendues) {
    c.texteSolution = "Dans un triangle, la longueur de chaque côté est inférieure à la somme des deux autres.";
    return AccepterReponse(c);
  }
  AfficherFaux(c);
  const int i = PremiereCaseFausse(c);
  const Tzone* z = c.zoneFigureEnonce;
  if (!i || !z) return;
  const std::string numero = ReelEnTexte(i);
  if (c.casesAttendues.Contient(i)) {
    EcrireSolution(c, "Le triangle ABC numéro " + numero + " peut être construit, en effet :", 2.5);
    EcrireSolution(c, "la longueur de chaque côté est inférieure à la somme des deux autres.", 3.5);
    return;
  }
  // Le plus long côté et la somme des deux autres, dans l'ordre AB, AC, BC.
  const double ab = z->reels[3 * i - 2], ac = z->reels[3 * i - 1], bc = z->reels[3 * i];
  const Tpermutation& p = permutations[z->valeurs[i] < 0 || z->valeurs[i] > 5 ? 0 : z->valeurs[i]];
  // The longest side is found from the permutation code, not by comparing lengths. With AB = 90,
  // AC = 50 and BC = 35, the text names AB ( 90 mm ) and shows ( 50 + 35 = 85 ).
  std::string cote = "BC ( ";
  double longueur = bc, x = ab, y = ac;
  if (p.ab == 'c') {
    cote = "AB ( ";
    longueur = ab, x = ac, y = bc;
  } else if (p.ac == 'c') {
    cote = "AC ( ";
    longueur = ac, x = ab, y = bc;
  }
  EcrireSolution(c, "Le triangle ABC numéro " + numero + " ne peut pas être construit, en effet :", 2.5);
  EcrireSolution(c, "la longueur " + cote + ReelEnTexte(longueur) + " mm ) n'est pas inférieure à la somme des deux autres.",
                 3.5);
  EcrireSolution(c, "( " + ReelEnTexte(x) + " + " + ReelEnTexte(y) + " = " + ReelEnTexte(x + y) + " )", 4.5);
}

// In this exercise a drawn 0 means aligned points and a 1 a real triangle.
void EnonceExo423(TdonneesCommunes& c) {
  PreparerCases(c, 41, 2.5);
  EcrireEnonce(c, "Cocher les cas correspondants à des points alignés.", 2);
  Tzone* z = c.zoneFigureEnonce;
  int alignes = 0;
  for (int i = 1; i <= 6; ++i) {
    const int a = Hasard(20) + 30, b = Hasard(20) + 40;
    int drapeau = Hasard(2);
    // Les deux dernières cases gardent de 2 à 4 cas alignés dans la série.
    if (i >= 5 && alignes < 2) drapeau = 0;
    // With no aligned case after four boxes, the last two are both forced to be aligned, giving 2.
    // With 3, the fifth may bring the count to 4, and the sixth is then forced the other way.
    if (i >= 5 && alignes > 3) drapeau = 1;
    int longueur = a + b;
    // The sum is shortened by 1 to 20 mm: 40 and 45 give 85 when aligned, or 75 when 10 is
    // removed. As the short lengths are at least 30, the result remains the longest, and no other
    // pair can add up to the third.
    if (drapeau == 1)
      longueur -= Hasard(20) + 1;
    else
      ++alignes;
    if (z) {
      z->valeurs[7] = drapeau;
      z->valeurs[8] = alignes;
    }
    PoserCase(c, i, a, b, longueur, Hasard(6));
    if (longueur == a + b) c.casesAttendues.Ajouter(i);
  }
  c.titreExercice = "Inégalité triangulaire - Points alignés";
  c.coursARevoir = 1100;
}

// As in 422, only the first wrong box is explained, but here the reason is whether one length
// equals the sum of the other two.
void ValiderExo423(TdonneesCommunes& c) {
  if (c.casesChoisies == c.casesAttendues) return AccepterReponse(c);
  AfficherFaux(c);
  const int i = PremiereCaseFausse(c);
  if (!i) return;
  const std::string cas = "Dans le cas " + ReelEnTexte(i);
  if (c.casesAttendues.Contient(i)) {
    EcrireSolution(c, cas + ", une des trois longueurs est égale à la somme des deux autres.", 2.5);
    EcrireSolution(c, "Donc les trois points sont alignés.", 3.5);
  } else {
    EcrireSolution(c, cas + ", aucune des trois longueurs n'est égale à la somme des deux autres.", 3.5);
    EcrireSolution(c, "Donc les trois points ne sont pas alignés.", 4.5);
  }
}

void SolutionExo423(TdonneesCommunes& c) {
  EcrireSolution(c, "Si AM + MB > AB  alors AMB forme un triangle.", 2.5);
  EcrireSolution(c, "Si AM + MB = AB alors M appartient au segment [AB].", 4);
}

// ---------------------------------------------------------------- 424

// valeurs 1 à 4 : AB, BC, leur écart et leur somme.
void EnonceExo424(TdonneesCommunes& c) {
  // The answer is a double inequality typed as text, and it is compared with the bounds |AB - BC|
  // and AB + BC.
  c.baremeQuestion = 2;
  c.typesReponses[1] = typeReponseEncadrement;
  PreparerReponses(c, 1, 150);
  EtiqueterReponse(c);
  c.reponses[1].variable = "x";
  EncadrerEnonce(c, 45, 4.5);
  EcrireRemarqueHasard(c, 9);
  EcrireEnonce(c, "Les trois côtés d'un triangle ABC vérifient les conditions :", 2);
  EcrireEnonce(c, "En déduire un encadrement de x.", 4);
  EcrireEnonce(c, "Exemple d'encadrement : 23 < x < 45", 7);
  int u = 0, w = 0;
  // A gap of at least 10 keeps the lower bound well above zero and rules out AB = BC, on which the
  // solution relies. For example 45 and 40 are redrawn, while 62 and 45 are kept and give 17 < x <
  // 107.
  do {
    u = Hasard(30) + 40;
    w = Hasard(30) + 30;
  } while (std::abs(u - w) < 10);
  Tzone* z = c.zoneFigureEnonce;
  if (z) {
    z->valeurs[1] = u;
    z->valeurs[2] = w;
    z->valeurs[3] = std::abs(u - w);
    z->valeurs[4] = u + w;
  }
  EcrireEnonce(c, "AB = " + ReelEnTexte(u) + " mm ;  BC = " + ReelEnTexte(w) + " mm ; AC = x mm.", 3);
  c.textesAttendus[1] = ReelEnTexte(std::abs(u - w)) + " < x < " + ReelEnTexte(u + w);
  c.titreExercice = "Inégalité triangulaire - Encadrement d'un côté d'un triangle";
  c.coursARevoir = 1100;
}

// Works only from the stored values, so it writes nothing when there is no zone.
void SolutionExo424(TdonneesCommunes& c) {
  const Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const std::string u = ReelEnTexte(z->valeurs[1]), w = ReelEnTexte(z->valeurs[2]),
                    e = ReelEnTexte(z->valeurs[3]), s = ReelEnTexte(z->valeurs[4]);
  // The longer of the two known sides decides which inequality gives the lower bound; the other
  // one holds for any x. With AB = 62 and BC = 45, x + 45 > 62 gives x > 17. A strict test is
  // enough, since the draw excludes equality.
  if (z->valeurs[2] < z->valeurs[1]) {
    EcrireSolution(c, "Il faut AC + BC > AB  donc  x + " + w + " > " + u + "  donc  x > " + e + ".", 2.5);
    EcrireSolution(c, "La condition AC + AB > BC est forcément vraie puisque  AB > BC.", 3.7);
  } else {
    EcrireSolution(c, "Il faut AC + AB > BC  donc  x + " + u + " > " + w + "  donc  x > " + e + ".", 2.5);
    EcrireSolution(c, "La condition AC + BC > AB est forcément vraie puisque  BC > AB.", 3.7);
  }
  EcrireSolution(c, "Il faut aussi AC < AB + BC  donc  x < " + u + " + " + w + "  donc x < " + s + ".", 4.9);
  EcrireSolution(c, "En conclusion, on doit avoir : " + e + " < x < " + s + ".", 6.1);
}

// 422 has no separate solution because its checking function explains the mistake, and 424 has no
// checking function of its own.
const TexerciceChapitre lignes[] = {
    {422, 422, EnonceExo422, ValiderExo422},
    {423, 423, EnonceExo423, ValiderExo423, SolutionExo423},
    {424, 424, EnonceExo424, nullptr, SolutionExo424},
};

}  // namespace

const TgroupeExercices exercicesInegaliteCh10 = lignes;
