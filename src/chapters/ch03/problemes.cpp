// Chapitre 3 : « Problèmes » (160 à 163) : le sous-marin, l'année de
// naissance, le carré magique et l'escalier des différences.
#include <cmath>
#include <string>

#include "chapters/ch03/exo5ch03.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/constantes.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/hasard.h"
#include "page_engine/nombres.h"

namespace {

std::string V(double x) { return ReelEnTexteVirgule(x); }

// Des lignes de texte aux lignes premiere, premiere + 1…
template <std::size_t N>
void EcrireLignes(TdonneesCommunes& c, const char* const (&lignes)[N], double premiere, bool solution) {
  for (std::size_t i = 0; i < N; ++i)
    (solution ? EcrireSolution : EcrireEnonce)(c, lignes[i], premiere + double(i));
}

// ---------------------------------------------------------------- deux problèmes

void EnonceExo160(TdonneesCommunes& c) {
  static const char* const lignes[] = {
      "Dans un sous$-marin, le navigateur note sur son carnet",
      "toutes les montées et toutes les descentes de son appareil.",
      "+25 signifie que l'appareil est remonté de 25 mètres.",
      "-40 signifie que l'appareil est descendu de 40 mètres.",
      "Au matin il est à une profondeur de - 250 m.",
      "Voici ce qu'il a noté sur son carnet dans la journée :",
      " +25 ; -40 ; - 55 ; +15 ; - 43 ; + 75 ; - 60 ; + 38 ; - 19 ; +45",
      "A quelle profondeur se trouve alors le sous$-marin ?",
      "(si le sous$-marin est toujours immergé, la réponse sera négative)",
  };
  UnChampReponse(c, typeReponseDecimal);
  c.baremeQuestion = 5;
  c.valeursAttendues[1] = -269;
  EncadrerEnonce(c, 51, 10.5);
  c.titreExercice = "Problème - Dans un sous-marin";
  EcrireLignes(c, lignes, 2, false);
}

void SolutionExo160(TdonneesCommunes& c) {
  static const char* const lignes[] = {
      "Total des montées : (+25) + (+15) + (+75) + (+38) + (+45) = +198",
      "Total des descentes : (-40) + (-55) + (-43) + (-60) + (-19) = -217",
      "Bilan : (+198) + (-217) = (-19)",
      "Nouvelle profondeur : (-250) + (-19) = -269",
      "Le sous$-marin se trouve à une profondeur de - 269 m.",
  };
  EcrireLignes(c, lignes, 2.5, true);
}

void EnonceExo161(TdonneesCommunes& c) {
  UnChampReponse(c, typeReponseDecimal);
  c.baremeQuestion = 2;
  c.valeursAttendues[1] = -178;
  EncadrerEnonce(c, 41, 3.5);
  EcrireEnonce(c, "Marius est mort en -110 à l'âge de 68 ans.", 2);
  EcrireEnonce(c, "Quelle est son année de naissance ?", 3);
  c.titreExercice = "Problème - Année de naissance";
}

void SolutionExo161(TdonneesCommunes& c) {
  EcrireSolution(c, "-110 - 68 = -178", 2.5);
  EcrireSolution(c, "Marius est né en -178.", 3.5);
}

// ---------------------------------------------------------------- le carré magique
//
// Figure de l'énoncé : valeurs[10] = k, le premier des neuf nombres ;
// valeurs[1] à [9] les neuf nombres, puis pendant la vérification le contenu
// des cases 1 à 9, numérotées ligne par ligne depuis le haut à gauche (-100 :
// vide) ; drapeaux[1] posé quand un problème est déjà signalé.

constexpr int caseVide = -100;

// Le nom d'un point : une lettre et un chiffre.
std::string NomPoint(char ligne, int colonne) { return std::string(1, ligne) + char('0' + colonne); }

void EnonceExo162(TdonneesCommunes& c) {
  static const char* const lignes[] = {
      "Un carré est dit magique lorsque toutes", "ses lignes, toutes ses colonnes et toutes",
      "ses diagonales ont la même somme.",       "En déplaçant les points bleus sur les",
      "points verts, créer un carré magique.",
  };
  c.baremeQuestion = 10;
  EncadrerEnonce(c, 32, 6.5);
  c.titreExercice = "Carré magique";
  c.texteSolution = "";
  EcrireLignes(c, lignes, 2, false);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  // Les coins des cases, A1 en haut à gauche ; seuls les neuf points verts
  // A1 à C3 (le coin haut gauche de chaque case) se voient.
  for (int l = 0; l < 4; ++l)
    for (int col = 1; col <= 4; ++col) {
      const std::string nom = NomPoint(char('A' + l), col);
      AjouterPointSansEtiquette(z, nom, clLime, col - 5, 4 - l);
      if (l == 3 || col == 4) CacherObjet(z, nom);
    }
  for (char l : {'A', 'B', 'C', 'D'}) AjouterSegment(z, NomPoint(l, 1), NomPoint(l, 4), clArgent);
  for (int col = 1; col <= 4; ++col) AjouterSegment(z, NomPoint('A', col), NomPoint('D', col), clArgent);
  int k = -4;
  while (k == -4) k = Hasard(8) - 8;
  z->valeurs[10] = k;
  for (int i = 1; i <= 9; ++i) {
    const int nombre = k + i - 1;
    z->valeurs[i] = nombre;
    const std::string nom = "M" + ReelEnTexte(i);
    AjouterPointGrille(z, nom, couleurPointMobile, i - 5, -2, -4, 4, 1, -2, 4, 1, nombre < 0 ? 0.7 : 1.2, 0.3);
    ChangerEtiquette(z, nom, ReelEnTexte(nombre));
  }
}

// Le carré incomplet : la réponse n'est pas comprise, l'essai ne compte pas.
void SignalerCaseVideExo162(TdonneesCommunes& c) {
  AfficherIncorrecte(c);
  c.resultatQuestion = resultatIncompris;
  c.essai -= 1;
  EcrireSolution(c, "Il faut placer un nombre dans chaque case du carré.", 2.5);
}

// Le nombre du point i dans la case ; false (et le signalement) quand la case
// est déjà prise.
bool PlacerNombreExo162(TdonneesCommunes& c, int numeroCase, int i) {
  Tzone* z = c.zoneFigureEnonce;
  if (z->valeurs[numeroCase] != caseVide) {
    z->drapeaux[1] = 1;
    SignalerCaseVideExo162(c);
    return false;
  }
  const Tobjet* point = Objet(z, IndiceObjet(z, "M" + ReelEnTexte(i)));
  z->valeurs[numeroCase] = ArrondiEntier(TexteEnReel(point ? point->etiquette.str() : "0"));
  return true;
}

// Les neuf cases d'après les positions arrondies des points ; false (et le
// signalement) au premier point hors du carré ou sur une case prise.
bool LireCarreExo162(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  for (int i = 1; i <= 9; ++i) z->valeurs[i] = caseVide;
  z->drapeaux[1] = 0;
  for (int i = 1; i <= 9; ++i) {
    const std::string nom = "M" + ReelEnTexte(i);
    const int x = ArrondiEntier(AbscisseObjet(z, nom)), y = ArrondiEntier(OrdonneeObjet(z, nom));
    if (x < -4 || x > -2 || y < 2 || y > 4) {
      SignalerCaseVideExo162(c);
      return false;
    }
    const int colonne = x + 5, ligne = 5 - y;
    if (!PlacerNombreExo162(c, (ligne - 1) * 3 + colonne, i)) return false;
  }
  return true;
}

// Une ligne, colonne ou diagonale : la première dont la somme n'est pas la
// somme magique est expliquée, les suivantes se taisent.
void TesterSommeExo162(TdonneesCommunes& c, int a, int b, int d) {
  Tzone* z = c.zoneFigureEnonce;
  const int k = z->valeurs[10];
  const int p = z->valeurs[a], q = z->valeurs[b], r = z->valeurs[d];
  const int somme = p + q + r;
  if (somme == 3 * k + 12 || z->drapeaux[1]) return;
  z->drapeaux[1] = 1;
  AfficherFaux(c);
  const char* mot = b == a + 1 ? "ligne" : b == a + 3 ? "colonne" : "diagonale";
  EcrireSolution(c, "La somme totale des 9 nombres étant égale à " + V(9 * k + 36) + ",", 2.5);
  EcrireSolution(c, "chaque ligne, colonne ou diagonale doit avoir une somme de " + V(3 * k + 12) + ".", 3.5);
  EcrireSolution(c,
                 std::string("Or, la ") + mot + "  $g" + V(p) + "$N,  $g" + V(q) + "$N,  $g" + V(r) +
                     "$N  a une somme égale à " + V(somme) + ".",
                 4.5);
  EcrireSolution(c, "Aide 1 sur 2 : le nombre qui est au milieu de la liste doit être mis au centre du carré.", 6);
  if (c.essai > 1)
    EcrireSolution(c, "Aide 2 sur 2 : les nombres extrêmes de la liste ne doivent pas être sur une diagonale.", 7);
}

void ValiderExo162(TdonneesCommunes& c) {
  if (!LireCarreExo162(c)) return;
  static constexpr int alignements[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                            {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {7, 5, 3}};
  for (const auto& t : alignements) TesterSommeExo162(c, t[0], t[1], t[2]);
  if (c.zoneFigureEnonce->drapeaux[1]) return;
  EcrireSolution(c,
                 "Toutes les lignes, colonnes et diagonales ont une somme égale à " +
                     V(3 * c.zoneFigureEnonce->valeurs[10] + 12) + ".",
                 2.5);
  AccepterReponse(c);
}

// ---------------------------------------------------------------- l'escalier des différences
//
// Figure de l'énoncé : valeurs[1] à [10] les dix cases, numérotées depuis la
// rangée du bas : 1 à 4, 5 à 7, 8 et 9, puis 10 en haut. Chaque case au-dessus
// de deux autres vaut celle de gauche moins celle de droite.

// « - 5 » pour -5 : le signe détaché des chiffres.
std::string TexteMarche(int v) { return v < 0 ? "- " + ReelEnTexte(-v) : ReelEnTexte(v); }

void PlacerMarcheExo163(TdonneesCommunes& c, int i, double x, double y) {
  Tzone* z = c.zoneFigureEnonce;
  const int v = z->valeurs[i];
  const double chiffres = double(ReelEnTexte(std::abs(v)).size());
  const std::string nom = "M" + ReelEnTexte(i);
  AjouterPetitPoint(z, nom, couleurPointMobile, x, y, -chiffres / 2 - (v < 0 ? 0.6 : 0), -0.5);
  ChangerEtiquette(z, nom, TexteMarche(v));
}

// Les six cases que l'élève calcule (deux d'entre elles sont a, b et c).
constexpr int casesCachees[] = {2, 4, 6, 7, 8, 9};

void EnonceExo163(TdonneesCommunes& c) {
  static const char* const lignes[] = {
      "Recopier l'escalier (sauf a, b et c).", "Compléter l'escalier en respectant", "la règle ci$-contre.",
      "Puis donner les valeurs trouvées pour", "les cases marquées a, b et c.",
  };
  DefinirNombreReponses(c, 3);
  EtiqueterReponsesABC(c);
  for (int k = 1; k <= 3; ++k) c.typesReponses[k] = typeReponseEntier;
  c.baremeQuestion = 10;
  EncadrerEnonce(c, 30, 6.5);
  EcrireRemarqueHasard(c, 8);
  c.titreExercice = "Escalier des différences";
  EcrireLignes(c, lignes, 2, false);
  PlacerFigureEnonce(c);
  Tzone* z = c.zoneFigureEnonce;
  if (!z) return;
  const struct {
    const char* nom;
    double x, y;
  } coins[] = {{"A1", -4, 2},    {"A2", -2.5, 2},  {"B1", -4, 0.5},  {"B2", -1, 0.5},   {"C1", -4, -1},
               {"C2", 0.5, -1},  {"D1", -4, -2.5}, {"D2", 2, -2.5},  {"E1", -4, -4},    {"E2", 2, -4},
               {"E3", -2.5, -4}, {"E4", -1, -4},   {"E5", 0.5, -4},  {"F1", 1.5, 4.5},  {"F2", 3, 4.5},
               {"G1", 1.5, 3},   {"G2", 4.5, 3},   {"H1", 1.5, 1.5}, {"H2", 4.5, 1.5},  {"H3", 3, 1.5}};
  for (const auto& p : coins) {
    AjouterPointSansEtiquette(z, p.nom, clNoir, p.x, p.y);
    CacherObjet(z, p.nom);
  }
  static const char* const traits[][2] = {{"A1", "A2"}, {"B1", "B2"}, {"C1", "C2"}, {"D1", "D2"},
                                          {"E1", "E2"}, {"F1", "F2"}, {"G1", "G2"}, {"H1", "H2"},
                                          {"A1", "E1"}, {"A2", "E3"}, {"B2", "E4"}, {"C2", "E5"},
                                          {"D2", "E2"}, {"F1", "H1"}, {"F2", "H3"}, {"G2", "H2"}};
  for (const auto& t : traits) AjouterSegment(z, t[0], t[1], clArgent);
  const struct {
    const char* mot;
    double x, y, dx, dy;
  } mots[] = {{"x", 2.25, 2.25, -0.5, -0.5},   {"y", 3.75, 2.25, -0.5, -0.5},   {"x - y", 2.25, 3.75, -1.5, -0.5},
              {"a", -1.75, -1.75, -0.5, -0.5}, {"b", -1.75, -0.25, -0.5, -0.5}, {"c", 1.25, -3.25, -0.5, -0.5},
              {"Règle :", -0.5, 4, 0, 0}};
  for (const auto& m : mots) AjouterPetitPoint(z, m.mot, clNoir, m.x, m.y, m.dx, m.dy);
  // Les cases 1, 3, 5 et 10 tirées dans cet ordre, de -9 à 9 ; les autres s'en déduisent.
  auto& v = z->valeurs;
  for (int i : {1, 3, 5, 10}) v[i] = Hasard(19) - 9;
  v[2] = v[1] - v[5];
  v[6] = v[2] - v[3];
  v[8] = v[5] - v[6];
  v[9] = v[8] - v[10];
  v[7] = v[6] - v[9];
  v[4] = v[3] - v[7];
  static constexpr double centres[10][2] = {{-3.25, -3.25}, {-1.75, -3.25}, {-0.25, -3.25}, {1.25, -3.25},
                                            {-3.25, -1.75}, {-1.75, -1.75}, {-0.25, -1.75}, {-3.25, -0.25},
                                            {-1.75, -0.25}, {-3.25, 1.25}};
  for (int i = 1; i <= 10; ++i) PlacerMarcheExo163(c, i, centres[i - 1][0], centres[i - 1][1]);
  for (int i : casesCachees) {
    ChangerCouleur(z, "M" + ReelEnTexte(i), clFuchsia);
    CacherObjet(z, "M" + ReelEnTexte(i));
  }
  c.valeursAttendues[1] = v[6];
  c.valeursAttendues[2] = v[9];
  c.valeursAttendues[3] = v[4];
}

void SolutionExo163(TdonneesCommunes& c) {
  Tzone* z = c.zoneFigureEnonce;
  EcrireSolution(c, "Voir la solution en rose sur la figure.", 2.5);
  for (int i : casesCachees) MontrerObjet(z, "M" + ReelEnTexte(i));
  for (const char* mot : {"a", "b", "c"}) CacherObjet(z, mot);
}

const TexerciceChapitre lignes[] = {
    {160, 160, EnonceExo160, nullptr, SolutionExo160},
    {161, 161, EnonceExo161, nullptr, SolutionExo161},
    {162, 162, EnonceExo162, ValiderExo162},
    {163, 163, EnonceExo163, nullptr, SolutionExo163},
};

}  // namespace

const TgroupeExercices exercicesProblemesCh03 = lignes;
