// Chapitre 11, le parallélépipède rectangle à cocher : reconnaître ses faces
// (448) et ses arêtes (449), ses faces parallèles (450), ses arêtes
// parallèles (451), ses faces perpendiculaires (452) et ses arêtes cachées
// selon le sommet vu (454). Chaque vérification explique la première case en
// faute.
#include <string>

#include "chapters/ch11/exo5ch11.h"
#include "chapters/ch11/parallelepipede.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_engine/createurs.h"
#include "page_engine/zone.h"

namespace {

using TligneCaseFausse = std::string (*)(const TdonneesCommunes& c, int k, bool attendue);

// Les cases cochées sont les attendues : la réponse acceptée, texteSolution
// vidé (la vérification peut l'écrire ensuite). Sinon la ligne de la première
// case en faute, gardée pour la solution, à la ligne 2,5, et le verdict faux.
bool JugerCases(TdonneesCommunes& c, TligneCaseFausse ligne) {
  const int k = PremiereCaseFausseCh11(c);
  if (k == 0) {
    c.texteSolution.clear();
    AccepterReponse(c);
    return true;
  }
  c.texteSolution = ligne(c, k, c.casesAttendues.Contient(k));
  EcrireSolution(c, c.texteSolution, 2.5);
  AfficherFaux(c);
  return false;
}

// Le début commun : cases à cocher, la figure du parallélépipède, le cadre et
// la ligne 2.
void PoserParallelepipede(TdonneesCommunes& c, int lignes, int colonnes, double largeurCases, double largeurCadre) {
  c.modeReponse = modeReponseCocher;
  c.texteSolution.clear();
  PlacerCases(c, lignes, colonnes, 25, largeurCases);
  c.casesAttendues.Vider();
  PlacerFigureParallelepipedeCh11(c, 50);
  DessinerParallelepipedeExo448(c.zoneFigureEnonce);
  EncadrerEnonce(c, largeurCadre, 4.5);
  EcrireEnonce(c, "Voici un parallélépipède rectangle.", 2);
}

// ---------------------------------------------------------------- 448 et 449

// Les faces proposées en 448 et, pour les vraies, le mot de leur position.
struct TfaceExo448 {
  const char* nom;
  const char* position;  // nullptr : pas une face
};
const TfaceExo448 facesExo448[12] = {
    {"ABCD", "supérieure"}, {"ABFE", "avant"}, {"ABGH", nullptr}, {"ADHE", "gauche"},
    {"ADGF", nullptr},      {"AEGC", nullptr}, {"BCGF", "droite"}, {"BCHE", nullptr},
    {"BDHF", nullptr},      {"CDHG", "arrière"}, {"CDEF", nullptr}, {"EFGH", "inférieure"},
};

// Les arêtes et les diagonales des faces proposées en 449.
const char* const segmentsExo449[24] = {"[AB]", "[AC]", "[AD]", "[AE]", "[AF]", "[AH]", "[BC]", "[BD]",
                                        "[BE]", "[BF]", "[BG]", "[CD]", "[CF]", "[CG]", "[CH]", "[DE]",
                                        "[DG]", "[DH]", "[EF]", "[EG]", "[EH]", "[FG]", "[FH]", "[GH]"};

// Les diagonales des faces : pleines sur les faces vues, pointillées sur les cachées.
void TracerDiagonalesExo448(Tzone* z) {
  for (const char* d : {"AF", "EB", "CF", "BG", "AC", "BD"}) AjouterSegment(z, {d[0]}, {d[1]}, clNoir);
  for (const char* d : {"DG", "HC", "EG", "HF", "DE", "AH"}) AjouterSegmentPointille(z, {d[0]}, {d[1]}, clNoir);
}

void EnonceExo448(TdonneesCommunes& c) {
  DefinirExercice(c, "Parallélépipède rectangle - Reconnaître les faces", 1, 2);
  PoserParallelepipede(c, 3, 4, 340, 28.5);
  c.nbCases = 12;
  for (int k = 1; k <= 12; ++k) {
    EcrireCase(c, k, k, facesExo448[k - 1].nom, 2);
    if (facesExo448[k - 1].position) c.casesAttendues.Ajouter(k);
  }
  TracerDiagonalesExo448(c.zoneFigureEnonce);
  EcrireLignesEnonce(c, {{3, "Parmi les quadrilatères ci$-dessous,"}, {4, "lesquels sont des faces ?"}});
}

void ValiderExo448(TdonneesCommunes& c) {
  JugerCases(c, [](const TdonneesCommunes& c, int k, bool attendue) {
    const TfaceExo448& f = facesExo448[k - 1];
    return LegendeCaseCh11(c, k) + " " +
           (attendue && f.position ? std::string("est la face ") + f.position + "." : "n'est pas une face.");
  });
}

void EnonceExo449(TdonneesCommunes& c) {
  DefinirExercice(c, "Parallélépipède rectangle - Reconnaître les arêtes", 1, 3);
  PoserParallelepipede(c, 4, 6, 340, 27.5);
  c.nbCases = 24;
  for (int k = 1; k <= 24; ++k) EcrireCase(c, k, k, segmentsExo449[k - 1], 2);
  c.casesAttendues = {1, 3, 4, 7, 10, 12, 14, 18, 19, 21, 22, 24};
  TracerDiagonalesExo448(c.zoneFigureEnonce);
  EcrireLignesEnonce(c, {{3, "Parmi les segments ci$-dessous,"}, {4, "lesquels sont des arêtes ?"}});
}

// Comme 448 ; la ligne de la case en faute dit si le segment est une arête.
void ValiderExo449(TdonneesCommunes& c) {
  JugerCases(c, [](const TdonneesCommunes& c, int k, bool attendue) {
    return LegendeCaseCh11(c, k) + (attendue ? " est une arête." : " n'est pas une arête.");
  });
}

// ---------------------------------------------------------------- 450 à 454

const char* const facesCandidates[] = {"ABCD", "ABFE", "ADHE", "BCGF", "CDHG", "EFGH"};
const char* const aretesCandidates[] = {"[AB]", "[BC]", "[CD]", "[DA]", "[EF]", "[FG]",
                                        "[GH]", "[HE]", "[AE]", "[BF]", "[CG]", "[DH]"};

// Quand un candidat est attendu : égal au texte attendu, différent de lui, ou
// contenu dans lui.
enum class Tattente { egal, different, contenu };

struct TquestionCases {
  const char* reference;
  const char* attendu;
};

struct TserieCases {
  const char* titre;
  int nbQuestions;
  int lignes, colonnes;
  double largeurCases, largeurCadre;
  const char* ligne3;
  const char* debutLigne4;
  const char* finLigne4;
  bool aretes;             // sinon les faces
  bool sauterReference;    // la référence n'est pas proposée
  Tattente attente;
  TquestionCases questions[3];
};

const TserieCases serie450 = {"Parallélépipède rectangle - Faces parallèles", 3, 5, 1, 240, 30,
                              "Parmi les faces ci$-dessous, lesquelles", "sont parallèles à la face ", " ?",
                              false, true, Tattente::egal,
                              {{"BCGF", "ADHE"}, {"EFGH", "ABCD"}, {"CDHG", "ABFE"}}};
const TserieCases serie451 = {"Parallélépipède rectangle - Arêtes parallèles", 3, 3, 4, 340, 30.5,
                              "Parmi les arêtes ci$-dessous, lesquelles", "sont parallèles à l'arête ", " ?",
                              true, true, Tattente::contenu,
                              {{"[AB]", "[CD][EF][GH]"}, {"[CG]", "[BF][AE][DH]"}, {"[BC]", "[DA][HE][FG]"}}};
const TserieCases serie452 = {"Parallélépipède rectangle - Faces perpendiculaires", 3, 5, 1, 240, 32,
                              "Parmi les faces ci$-dessous, lesquelles", "sont perpendiculaires à la face ", " ?",
                              false, true, Tattente::different,
                              {{"EFGH", "ABCD"}, {"CDHG", "ABFE"}, {"BCGF", "ADHE"}}};
const TserieCases serie454 = {"Parallélépipède rectangle - Repérer les arêtes cachées", 2, 3, 4, 340, 30.5,
                              "Parmi les arêtes ci$-dessous, lesquelles", "sont cachées si le point ",
                              " est visible ?", true, false, Tattente::contenu,
                              {{"B", "[GH], [HE] et [DH]"}, {"H", "[AB], [BC] et [BF]"}, {"H", "[AB], [BC] et [BF]"}}};

bool Attendu(Tattente a, const std::string& candidat, const std::string& attendu) {
  switch (a) {
    case Tattente::egal: return candidat == attendu;
    case Tattente::different: return candidat != attendu;
    case Tattente::contenu: return attendu.find(candidat) != std::string::npos;
  }
  return false;
}

// La question : la référence dans messageErreur, le texte attendu dans
// texteAuxiliaire, une case par candidat proposé (les cases de trop cachées).
void PoserSerieCases(TdonneesCommunes& c, const TserieCases& s) {
  DefinirExercice(c, s.titre, s.nbQuestions, 1);
  PoserParallelepipede(c, s.lignes, s.colonnes, s.largeurCases, s.largeurCadre);
  const TquestionCases& q = s.questions[RangQuestion(c, s.nbQuestions)];
  c.messageErreur = q.reference;
  c.texteAuxiliaire = q.attendu;
  int n = 0;
  auto proposer = [&](const char* candidat) {
    if (s.sauterReference && c.messageErreur == candidat) return;
    ++n;
    EcrireCase(c, n, n, candidat, 2);
    if (Attendu(s.attente, candidat, c.texteAuxiliaire)) c.casesAttendues.Ajouter(n);
  };
  if (s.aretes)
    for (const char* a : aretesCandidates) proposer(a);
  else
    for (const char* f : facesCandidates) proposer(f);
  c.nbCases = static_cast<unsigned char>(n);
  for (int k = n + 1; k <= s.lignes * s.colonnes && k <= 30; ++k) c.cases[k].visible = false;
  EcrireLignesEnonce(c, {{3, s.ligne3}, {4, s.debutLigne4 + c.messageErreur + s.finLigne4}});
}

void EnonceExo450(TdonneesCommunes& c) { PoserSerieCases(c, serie450); }
void EnonceExo451(TdonneesCommunes& c) { PoserSerieCases(c, serie451); }
void EnonceExo452(TdonneesCommunes& c) { PoserSerieCases(c, serie452); }

// Le sommet vu ne se lit plus sur le dessin : toutes les arêtes pleines, les
// trois faces de la même couleur.
void EnonceExo454(TdonneesCommunes& c) {
  PoserSerieCases(c, serie454);
  Tzone* z = c.zoneFigureEnonce;
  for (const char* a : {"[HE]", "[HG]", "[HD]"}) ChangerStyleTrait(z, a, 1);
  for (const char* f : {"p0", "p01", "p02"}) ChangerCouleur(z, f, TCouleur(0xE0FFFF));
}

void ValiderExo450(TdonneesCommunes& c) {
  const std::string paralleles = "Les faces " + c.messageErreur + " et " + c.texteAuxiliaire + " sont parallèles.";
  if (JugerCases(c, [](const TdonneesCommunes& c, int k, bool attendue) {
        return attendue ? "Les faces " + c.messageErreur + " et " + c.texteAuxiliaire + " sont parallèles."
                        : "Les faces " + c.messageErreur + " et " + LegendeCaseCh11(c, k) +
                              " ne sont pas parallèles.";
      }))
    c.texteSolution = paralleles;
}

void ValiderExo451(TdonneesCommunes& c) {
  JugerCases(c, [](const TdonneesCommunes& c, int k, bool attendue) {
    return "Les arêtes " + c.messageErreur + " et " + LegendeCaseCh11(c, k) +
           (attendue ? " sont parallèles." : " ne sont pas parallèles.");
  });
}

void ValiderExo452(TdonneesCommunes& c) {
  JugerCases(c, [](const TdonneesCommunes& c, int k, bool attendue) {
    return "Les faces " + c.messageErreur + " et " + LegendeCaseCh11(c, k) +
           (attendue ? " sont perpendiculaires." : " sont parallèles et non perpendiculaires.");
  });
}

// Juste : les trois arêtes cachées passent en pointillés sur la figure.
void ValiderExo454(TdonneesCommunes& c) {
  const bool justes = JugerCases(c, [](const TdonneesCommunes& c, int k, bool attendue) {
    return "L'arête " + LegendeCaseCh11(c, k) + (attendue ? " est cachée." : " est visible.");
  });
  if (!justes) return;
  c.texteSolution = "Les arêtes " + c.texteAuxiliaire + " sont cachées.";
  Tzone* z = c.zoneFigureEnonce;
  if (c.messageErreur == "B")
    for (const char* a : {"[HE]", "[HG]", "[HD]"}) ChangerStyleTrait(z, a, 3);
  else
    for (const char* a : {"[AB]", "[CB]", "[FB]"}) ChangerStyleTrait(z, a, 3);
}

const TexerciceChapitre lignes[] = {
    {448, 448, EnonceExo448, ValiderExo448},
    {449, 449, EnonceExo449, ValiderExo449},
    {450, 450, EnonceExo450, ValiderExo450},
    {451, 451, EnonceExo451, ValiderExo451},
    {452, 452, EnonceExo452, ValiderExo452},
    {454, 454, EnonceExo454, ValiderExo454},
};

}  // namespace

const TgroupeExercices exercicesFacesAretesCh11 = lignes;
