// Le balayage des exercices : le contrôle que le système fait de ses propres
// exercices, sur la vraie fiche.
//
// POUR Y INSCRIRE UN CHAPITRE : un seul fichier par chapitre,
// tests/chapters/chNN/balayage.cpp, qui appelle InscrireBalayage
// (balayage.h) avec le numéro du chapitre, les plages des exercices construits
// et les scripts de ceux dont la réponse ne se tire pas des valeurs attendues :
//
//   #include "balayage.h"
//   namespace {
//   bool JouerExo78(Balayeur& b, bool juste) {           // point glissé
//     b.DeplacerPoint("M", juste ? 4 : 0, 0);
//     return true;
//   }
//   const bool inscrit = InscrireBalayage({2, {{71, 76}, {78, 83}}, {{78, 78, JouerExo78}}});
//   }  // namespace
//
// Un exercice qui arrive plus tard ajoute sa plage à la liste de son chapitre.
// Sans script, le balayage répond aux champs tapés de tous les genres sauf les
// formules de tableur, à la case unique (caseJuste) et aux cases à cocher
// (casesAttendues). Il faut un script sans champ à taper ni case à cocher
// (figure, diagramme, damier, prisme, cases à permuter), pour les formules de
// tableur, et là où une vérification propre attend autre chose que les
// valeurs rangées. Un genre que le balayage ne sait pas encore écrire peut
// aussi s'ajouter à ReponseTiree, ci-dessous, une fois pour tous.
//
// CTest le lance en quatre morceaux parallèles (balayage_exercices_0 à _3),
// à part des autres essais de la fiche ; chaque morceau dit son bilan.
//
// Pour chaque chapitre inscrit (un essai par chapitre, sur une même fiche),
// pour chaque exercice, sous trois graines, toute la série par « Suite » :
// chaque question reçoit tour à tour la réponse juste ou une fausse (d'une
// graine à la suivante, chaque question reçoit les deux). Juste : verdict
// juste, tous les points, la solution. Fausse : verdict faux, aucun point, une
// ligne d'explication si la question reste ouverte, puis « Modifier » et la
// réponse juste, qui rapporte moins que le barème ; ou la fin de la question
// et sa solution. La première question de la première graine est capturée avec
// sa solution (captures/exercices/exercice_NNN.png et exercice_NNN_solution.png).
// Le bilan (exercices et questions jouées) s'écrit à la fin de la suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>
#include <string>

#include "balayage.h"
#include "captures.h"
#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/lecture_reponses.h"
#include "exercise_engine/vie_question.h"
#include "page_engine/nombres.h"

namespace {

std::vector<TchapitreBalayage>& Inscrits() {
  static std::vector<TchapitreBalayage> inscrits;
  return inscrits;
}

// ---------------------------------------------------------------- réponses tirées des attendus

std::string Nombre(double x) { return ReelEnTexteVirgule(x); }

// La plus petite fraction p/d égale à x (d jusqu'à 100 000) : irréductible.
bool EnFraction(double x, long long& p, long long& d) {
  for (d = 1; d <= 100000; ++d) {
    const double v = x * double(d);
    if (std::fabs(v - std::round(v)) < 1e-6) {
      p = std::llround(v);
      return true;
    }
  }
  return false;
}

std::string Fraction(long long p, long long d) { return std::to_string(p) + "/" + std::to_string(d); }

// « 1 h 2 min 3 s », sans les unités nulles.
std::string Duree(double secondes) {
  const long long entieres = std::llround(std::floor(secondes));
  const long long h = entieres / 3600, m = entieres % 3600 / 60;
  const double s = double(entieres % 60) + (secondes - std::floor(secondes));
  std::string r;
  const auto ajouter = [&](const std::string& morceau) { r += (r.empty() ? "" : " ") + morceau; };
  if (h > 0) ajouter(std::to_string(h) + " h");
  if (m > 0) ajouter(std::to_string(m) + " min");
  if (s > 0 || r.empty()) ajouter(Nombre(s) + " s");
  return r;
}

// Un nom tiré du texte attendu (les lettres des points qui conviennent) :
// juste, les lettres qu'il faut dans sa notation ; fausse, la dernière lettre
// devient un point connu absent de l'attendu.
std::optional<std::string> NomTire(int genre, const std::string& attendu, const std::string& connus, bool juste) {
  std::string lettres;
  for (char l : attendu)
    if (l >= 'A' && l <= 'Z' && lettres.find(l) == std::string::npos) lettres += l;
  std::string t;
  switch (genre) {
    case typeReponseCouplePoints:
      t = attendu.substr(0, 2);
      break;
    case typeReponseQuatrePoints:
      t = attendu.substr(0, 4);
      break;
    case typeReponsePoint:
      t = lettres.substr(0, 1);
      break;
    case typeReponseTroisPoints:
      t = lettres.substr(0, 3);
      break;
    case typeReponsePointsDistincts:
      t = lettres;
      break;
    case typeReponseNomAngle: {
      const std::size_t pv = attendu.find(';');
      if (attendu.size() < 2 || pv == std::string::npos || pv + 1 >= attendu.size()) return std::nullopt;
      t = {attendu[1], attendu[0], attendu[pv + 1]};
      break;
    }
    default:  // droite, demi-droite, segment, deux points
      t = lettres.substr(0, 2);
  }
  if (t.empty()) return std::nullopt;
  if (!juste) {
    const std::size_t autre = connus.find_first_not_of(attendu);
    if (autre == std::string::npos) return std::nullopt;
    t.back() = connus[autre];
  }
  if (genre == typeReponseDroite) return "(" + t + ")";
  if (genre == typeReponseDemiDroite) return "[" + t + ")";
  if (genre == typeReponseSegment) return "[" + t + "]";
  return t;
}

bool EstUnDe(int genre, std::initializer_list<int> genres) {
  for (int g : genres)
    if (g == genre) return true;
  return false;
}

// Le dénominateur d'un champ de fraction : l'imposé, sinon celui que partagent
// les champs de fraction à dénominateur de la question, sinon le sien.
long long DenominateurFraction(const TdonneesCommunes& c, int k) {
  if (c.denominateurImpose >= 2) return c.denominateurImpose;
  long long p, d, commun = 1;
  if (c.denominateurImpose == 0) return EnFraction(c.valeursAttendues[k], p, d) ? d : 1;
  for (int i = 1; i <= c.nbReponses; ++i)
    if (c.typesReponses[i] == typeReponseFractionDenominateur && EnFraction(c.valeursAttendues[i], p, d))
      commun = std::lcm(commun, d);
  return commun;
}

// Ce que l'élève tape dans le champ k pour une réponse juste, ou fausse (une
// voisine de la juste que le lecteur du genre comprend) ; rien quand le genre
// ne se tire pas des attendus (un script y répond).
std::optional<std::string> ReponseTiree(const TdonneesCommunes& c, int k, bool juste) {
  const int genre = c.typesReponses[k];
  const std::string attendu = c.textesAttendus[k].str();
  const double e = c.valeursAttendues[k];
  const double tolerance = c.reponses[k].precision > 0 ? c.reponses[k].precision : 1e-9;
  // L'écart d'une réponse fausse : au-delà de la tolérance, entier.
  const double ecart = tolerance < 0.4 ? 1 : std::ceil(2 * tolerance + 1);
  if (c.reponses[k].videPermise && (attendu.empty() || !juste)) return juste ? "" : attendu.empty() ? "1" : "";

  if (EstUnDe(genre, {typeReponseDroite, typeReponseDemiDroite, typeReponseDeuxPoints, typeReponseSegment,
                      typeReponseCouplePoints, typeReponsePoint, typeReponseTroisPoints, typeReponseQuatrePoints,
                      typeReponsePointsDistincts, typeReponseNomAngle}))
    return NomTire(genre, attendu, c.pointsConnus.str(), juste);
  if (EstUnDe(genre, {typeReponseExpression, typeReponseFactorisee, typeReponseDeveloppee, typeReponseReduite,
                      typeReponseExpressionLibre}))
    return juste ? attendu : attendu + "+1";
  // Listes, inégalités, encadrements : la dernière valeur ou borne s'éloigne.
  if (EstUnDe(genre, {typeReponseEnsemble, typeReponseListeNonOrdonnee, typeReponseListe, typeReponseCoordonnees,
                      typeReponseEnsembleTrie, typeReponseInegalite, typeReponseInegaliteStricte,
                      typeReponseEncadrement}))
    return juste ? attendu : attendu + "+1000";
  if (genre == typeReponseFormuleTableur) return std::nullopt;

  const bool premier = Egal(e, 0) == juste;  // V ou O pour 0
  long long p = 0, d = 1;
  switch (genre) {
    case typeReponseVraiFaux:
      return premier ? "V" : "F";
    case typeReponseOuiNon:
      return premier ? "O" : "N";
    case typeReponseComparaison: {
      const std::string v = c.reponses[k].variable.str();
      if (v.size() < 2) return std::nullopt;
      const int signe = (ArrondiEntier(e) + (juste ? 0 : 1)) % 3;
      return std::string(1, v[0]) + "<=>"[signe] + v[1];
    }
    case typeReponseDuree:
      return Duree(juste ? e : e + 60);
    case typeReponseMultiplePi:
      return Nombre(juste ? e : e + ecart) + " pi";
    case typeReponseNotationScientifique:
      return Nombre(e) + "*10P" + std::to_string(c.reponses[k].exposantAttendu + (juste ? 0 : 1));
    case typeReponseFraction:
      if (!EnFraction(e, p, d)) return std::nullopt;
      if (!juste) p += std::llround(ecart) * d;
      return d == 1 ? std::to_string(p) : Fraction(p, d);
    case typeReponseFractionDenominateur:
    case typeReponseFractionDecimale: {
      if (genre == typeReponseFractionDecimale) {
        d = c.denominateurImpose >= 2 ? c.denominateurImpose : 1;
        while (c.denominateurImpose < 2 && d < 1000000000 && std::fabs(e * d - std::round(e * d)) > 1e-6) d *= 10;
      } else {
        d = DenominateurFraction(c, k);
      }
      p = std::llround(e * double(d)) + (juste ? 0 : std::llround(ecart) * d);
      return Fraction(p, d);
    }
    case typeReponseAngle:
    case typeReponseAngle360: {
      const double borne = genre == typeReponseAngle ? 180 : 359;
      return Nombre(juste ? e : e + ecart <= borne ? e + ecart : e - ecart);
    }
    default:
      return Nombre(juste ? e : e + ecart);
  }
}

// ---------------------------------------------------------------- le balayage

constexpr int graines[] = {1, 2, 3};
constexpr int questionsMax = 50;

struct Tbilan {
  int exercices = 0;
  int questions = 0;
  int justes = 0;
  int fausses = 0;
};
Tbilan bilan;

class Bilan : public ::testing::Environment {
 public:
  void TearDown() override {
    if (bilan.exercices == 0) return;
    std::printf("Balayage : %d exercices, %d questions, %d justes et %d fausses\n",
                bilan.exercices, bilan.questions, bilan.justes, bilan.fausses);
  }
};
::testing::Environment* const bilanBalayage = ::testing::AddGlobalTestEnvironment(new Bilan);

}  // namespace

// ---------------------------------------------------------------- les gestes du balayage

bool JeuBalayage::SolutionMontree() const {
  const Tzone* z = c.zoneTexteSolution;
  for (int i = 1; i <= z->nbObjets; ++i)
    if (Objet(z, i)->genre != genreImageInterne) return true;
  return f->ZoneFigureSolution->Visible() && c.zoneFigureSolution->nbObjets > 0;
}

bool JeuBalayage::JouerDepuisAttendus(bool juste, int champFaux) {
  const int n = c.exercice;
  if (c.modeReponse == modeReponseCocher) {
    int premiere = 0;
    for (int k = 1; k <= c.nbCases; ++k)
      if (c.cases[k].visible && !premiere && (!c.choixUnique || k != c.caseJuste)) premiere = k;
    if (!juste && premiere == 0) {
      ADD_FAILURE() << "exercice " << n << " : pas de case pour une réponse fausse";
      return false;
    }
    if (c.choixUnique) {
      CliquerCase(juste ? c.caseJuste : premiere);
      return true;
    }
    for (int k = 1; k <= c.nbCases; ++k) {
      if (!c.cases[k].visible) continue;
      const bool voulue = c.casesAttendues.Contient(k) != (!juste && k == premiere);
      if (c.cases[k].choisie != voulue) CliquerCase(k);
    }
    return true;
  }
  if (c.nbReponses == 0) {
    ADD_FAILURE() << "exercice " << n
                  << " : sans champ à taper ni case à cocher, la réponse demande un script";
    return false;
  }
  const int champs = c.modeReponse == modeReponseCalculMental ? 1 : c.nbReponses;
  for (int k = 1; k <= champs; ++k) {
    const std::optional<std::string> t = ReponseTiree(c, k, juste || k != champFaux);
    if (!t) {
      ADD_FAILURE() << "exercice " << n << ", champ " << k << " de genre " << int(c.typesReponses[k])
                    << " : pas de réponse tirée des attendus, la réponse demande un script";
      return false;
    }
    Taper(k, *t);
  }
  return true;
}

bool JeuBalayage::Jouer(const TscriptExercice* script, bool juste, int champFaux) {
  const bool parScript = script && script->jouer && script->jouer(*this, juste);
  if (!parScript && !JouerDepuisAttendus(juste, champFaux)) return false;
  if (!Terminee() && !f->BoutonReessayer->Visible()) {
    if (c.nbReponses >= 1)
      Entree();
    else
      Valider();
  }
  if (Terminee() || f->BoutonReessayer->Visible()) return true;
  ADD_FAILURE() << "exercice " << c.exercice << " : la réponse " << (juste ? "juste" : "fausse")
                << " n'a pas été jugée";
  return false;
}

namespace {

class Balayage : public JeuBalayage, public ::testing::WithParamInterface<int> {
 protected:
  const TchapitreBalayage& Chapitre() const {
    for (const TchapitreBalayage& ch : Inscrits())
      if (ch.chapitre == GetParam()) return ch;
    return Inscrits().front();
  }
  const TscriptExercice* Script(int n) const {
    for (const TscriptExercice& s : Chapitre().scripts)
      if (n >= s.premier && n <= s.dernier) return &s;
    return nullptr;
  }

  // Aucune ligne de l'énoncé ne déborde à droite de son cadre : une bande de
  // quelques pixels juste après le bord (et son ombre) reste sans encre sur
  // toute la hauteur du cadre.
  void VerifierCadreEnonce() {
    const Tzone* z = c.zoneTexteEnonce;
    const Timage image = CapturerControle(*f->zoneTexteEnonce);
    for (int i = 1; i <= z->nbObjets; ++i) {
      const Tobjet* o = Objet(z, i);
      if (o->genre != genreCadre) continue;
      const int droite = int(o->x + std::max(o->largeur, o->largeurAjustee)), haut = int(o->y), bas = int(o->y + o->hauteur);
      // La colonne d'encre la plus à droite qui touche le bord, de proche en proche.
      auto Encre = [&](int x) {
        for (int y = haut + 20; y < bas - 4; ++y) {
          const uint32_t v = image.Pixel(x, y).Valeur();
          if ((v & 0xFF) + ((v >> 8) & 0xFF) + ((v >> 16) & 0xFF) < 300) return true;
        }
        return false;
      };
      int fin = droite + 3;
      for (int x = droite + 4; x < fin + 12 && x < image.Largeur(); ++x)
        if (Encre(x)) fin = x;
      EXPECT_EQ(fin, droite + 3) << "texte de l'énoncé hors de son cadre, de " << (fin - droite) / 8.0
                                 << " colonnes (cadre de " << o->largeur / 8 << ")";
    }
  }

  void JouerQuestion(const TscriptExercice* script, int graine, int q, bool capturer) {
    const int n = c.exercice;
    char nom[40];
    std::snprintf(nom, sizeof nom, "exercices/exercice_%03d", n);
    EXPECT_GT(c.zoneTexteEnonce->nbObjets + c.zoneFigureEnonce->nbObjets, 0) << "énoncé vide";
    EXPECT_NE(Titre().find_first_not_of(' '), std::string::npos) << "sans titre";
    if (capturer) EnregistrerCapture(CapturerControle(*f->PageExercice), nom);
    VerifierCadreEnonce();
    const int bareme = c.baremeQuestion;
    const bool juste = (graine + q) % 2 == 0;
    const int champFaux = c.nbReponses > 0 ? 1 + (graine + q / 2) % c.nbReponses : 0;

    if (c.modeReponse == modeReponseSansControle) {
      Valider();
      EXPECT_TRUE(Terminee());
    } else if (!Jouer(script, juste, champFaux)) {
      return;
    } else if (juste) {
      bilan.justes += 1;
      EXPECT_EQ(Verdict(), resultatJuste);
      EXPECT_TRUE(Terminee());
      EXPECT_EQ(Points(), bareme);
    } else {
      bilan.fausses += 1;
      EXPECT_EQ(Verdict(), resultatFaux);
      EXPECT_EQ(Points(), 0);
      if (!Terminee()) {
        // Ouverte : une explication, « Modifier », la réponse juste au second essai.
        EXPECT_NE(TexteSolution(), "") << "réponse fausse sans explication";
        EXPECT_TRUE(f->BoutonReessayer->Visible());
        Modifier();
        if (!Jouer(script, true, 0)) return;
        EXPECT_EQ(Verdict(), resultatJuste);
        EXPECT_TRUE(Terminee());
        EXPECT_GE(Points(), 0);
        if (bareme > 0) {
          EXPECT_LT(Points(), bareme) << "le second essai rapporte tout le barème";
        }
      } else {
        EXPECT_EQ(ImageVerdict(), f->ImageFausse);
      }
    }
    if (!Terminee()) return;
    if (!(script && script->sansSolution)) {
      EXPECT_TRUE(SolutionMontree()) << "pas de solution";
    }
    if (capturer) EnregistrerCapture(CapturerControle(*f->PageExercice), std::string(nom) + "_solution");
  }

  void JouerExercice(int n) {
    const TscriptExercice* script = Script(n);
    const TnoeudArbre* noeud = f->ArbreChoixExercice->Noeud(n);
    ASSERT_TRUE(noeud && !noeud->AEnfants()) << "exercice " << n << " : pas une feuille de l'arbre";
    bilan.exercices += 1;
    for (int graine : graines) {
      SemerHasard(graine);
      Ouvrir(n);
      ASSERT_EQ(c.exercice, n);
      ASSERT_GE(c.nbQuestions, 1);
      ASSERT_LE(c.nbQuestions, questionsMax);
      for (int q = 1;; ++q) {
        SCOPED_TRACE("exercice " + std::to_string(n) + ", graine " + std::to_string(graine) + ", question " +
                     std::to_string(q));
        ASSERT_EQ(c.question, q);
        bilan.questions += 1;
        JouerQuestion(script, graine, q, graine == graines[0] && q == 1);
        ASSERT_TRUE(Terminee());
        if (q >= c.nbQuestions) break;
        QuestionSuivante();
      }
      EXPECT_TRUE(f->BoutonSommaire->Visible());
      AttendreDelai();
    }
  }
};

TEST_P(Balayage, ChaqueQuestionJugeeJusteEtFausse) {
  OuvrirClasseur(f->PageExercice);
  for (const auto& [premier, dernier] : Chapitre().exercices)
    for (int n = premier; n <= dernier; ++n) {
      JouerExercice(n);
      if (HasFatalFailure()) return;
    }
}

std::vector<int> ChapitresInscrits() {
  std::vector<int> r;
  for (const TchapitreBalayage& ch : Inscrits()) r.push_back(ch.chapitre);
  return r;
}

INSTANTIATE_TEST_SUITE_P(Exercices, Balayage, ::testing::ValuesIn(ChapitresInscrits()),
                         [](const ::testing::TestParamInfo<int>& i) {
                           char nom[16];
                           std::snprintf(nom, sizeof nom, "chapitre_%02d", i.param);
                           return std::string(nom);
                         });

// ---------------------------------------------------------------- les réponses tirées elles-mêmes

// Un champ d'un genre donné, sur un exercice d'essai : la réponse tirée juste
// est jugée juste, la fausse fausse, par les vrais lecteurs.
struct TcasGenre {
  unsigned char genre;
  double attendue;
  const char* texteAttendu;
  const char* variable;
  int denominateurImpose;
  int exposant;
};
const TcasGenre* casCourant = nullptr;

void EnonceCasGenre(TdonneesCommunes& c) {
  DefinirNombreReponses(c, 1);
  c.typesReponses[1] = casCourant->genre;
  c.valeursAttendues[1] = casCourant->attendue;
  c.textesAttendus[1] = casCourant->texteAttendu;
  c.reponses[1].variable = casCourant->variable;
  c.reponses[1].exposantAttendu = casCourant->exposant;
  c.denominateurImpose = casCourant->denominateurImpose;
  c.pointsConnus = "ABCDE";
}

class ReponsesTirees : public JeuBalayage {};

TEST_F(ReponsesTirees, LeLecteurDuGenreJugeLaJusteJusteEtLaFausseFausse) {
  const TcasGenre cas[] = {
      {typeReponseEntier, 12, "", "", 0, 0},
      {typeReponseDecimal, 140.31, "", "", 0, 0},
      {typeReponseDecimal, 1.0 / 3, "", "", 0, 0},
      {typeReponseNombre, -2.5, "", "", 0, 0},
      {typeReponseFraction, 17.0 / 7, "", "", 0, 0},
      {typeReponseFraction, 3, "", "", 0, 0},
      {typeReponseFractionDenominateur, 0.75, "", "", 8, 0},
      {typeReponseFractionDecimale, 0.35, "", "", 0, 0},
      {typeReponseVraiFaux, 1, "", "", 0, 0},
      {typeReponseOuiNon, 0, "", "", 0, 0},
      {typeReponseComparaison, 2, "", "ab", 0, 0},
      {typeReponseDuree, 83760, "", "", 0, 0},
      {typeReponseDuree, 3723, "", "", 0, 0},
      {typeReponseMultiplePi, 3.5, "", "", 0, 0},
      {typeReponseNotationScientifique, 1.5, "", "", 0, 3},
      {typeReponseAngle, 180, "", "", 0, 0},
      {typeReponseSegment, 0, "AB", "", 0, 0},
      {typeReponseDemiDroite, 0, "CD", "", 0, 0},
      {typeReponseDroite, 0, "ABC", "", 0, 0},
      {typeReponseCouplePoints, 0, "BA", "", 0, 0},
      {typeReponseNomAngle, 0, "BAD;C", "", 0, 0},
      {typeReponsePointsDistincts, 0, "A, B, C", "", 0, 0},
      {typeReponseReduite, 0, "3x+2", "x", 0, 0},
      {typeReponseFactorisee, 0, "x(x+2)", "x", 0, 0},
      {typeReponseListe, 0, "1;2,5;4", "", 0, 0},
      {typeReponseEnsemble, 0, "2;1", "", 0, 0},
      {typeReponseInegalite, 0, "x<3", "x", 0, 0},
      {typeReponseEncadrement, 0, "2<x<=5", "x", 0, 0},
  };
  PoserExercice({3, 3, EnonceCasGenre});
  for (const TcasGenre& g : cas) {
    casCourant = &g;
    for (bool juste : {true, false}) {
      Ouvrir(3);
      const std::optional<std::string> t = ReponseTiree(c, 1, juste);
      SCOPED_TRACE("genre " + std::to_string(int(g.genre)) + " : " + t.value_or("(rien)"));
      ASSERT_TRUE(t);
      Taper(1, *t);
      Entree();
      EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
    }
  }
}

// Trois cases sur une ligne ; la case 2 est la bonne, ou les cases 1 et 3.
void PlacerTroisCases(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  PlacerCasesPleineLargeur(c, 1, 3, 30);
  for (int k = 1; k <= 3; ++k) EcrireCase(c, k, k, std::string(1, char('A' + k - 1)), 1);
  c.nbCases = 3;
}
void EnonceCaseUnique(TdonneesCommunes& c) {
  PlacerTroisCases(c);
  c.choixUnique = true;
  c.validerVisible = false;
  c.caseJuste = 2;
}
void EnonceCasesMultiples(TdonneesCommunes& c) {
  PlacerTroisCases(c);
  c.casesAttendues = TensembleOctets{1, 3};
}

// Case unique : la bonne case juge la question juste, une autre fausse, au
// clic. Cases à cocher : la juste coche les cases attendues, la fausse en
// change une.
TEST_F(ReponsesTirees, LesCasesJusteEtFausse) {
  PoserExercice({3, 3, EnonceCaseUnique});
  for (bool juste : {true, false}) {
    Ouvrir(3);
    ASSERT_TRUE(Jouer(nullptr, juste, 0));
    EXPECT_TRUE(Terminee());
    EXPECT_EQ(Verdict(), juste ? resultatJuste : resultatFaux);
  }
  PoserExercice({4, 4, EnonceCasesMultiples});
  for (bool juste : {true, false}) {
    Ouvrir(4);
    ASSERT_TRUE(JouerDepuisAttendus(juste, 0));
    TensembleOctets choisies;
    for (int k = 1; k <= 3; ++k)
      if (c.cases[k].choisie) choisies.Ajouter(k);
    EXPECT_EQ(choisies, (juste ? TensembleOctets{1, 3} : TensembleOctets{3}));
  }
}

// ---------------------------------------------------------------- chaque feuille de l'arbre

class BalayageArbre : public ExerciceDeTest {};

// Chaque exercice de l'arbre, construit ou non, s'ouvre, reçoit une réponse
// vide et laisse à l'élève un chemin pour continuer.
TEST_F(BalayageArbre, ChaqueExerciceSOuvreEtSupporteUneReponseVide) {
  OuvrirClasseur(f->PageExercice);
  const std::vector<int> exercices = ExercicesDeLArbre();
  ASSERT_FALSE(exercices.empty());
  for (int n : exercices) {
    SCOPED_TRACE("exercice " + std::to_string(n));
    Ouvrir(n);
    ASSERT_EQ(c.exercice, n);
    for (int k = 1; k <= c.nbReponses; ++k) Taper(k, "");
    Entree();
    if (!Terminee()) {
      // Rien jugé, ou une réponse qui attend « Modifier » : l'élève peut repartir.
      EXPECT_TRUE(f->BoutonValider->Visible() || f->BoutonReessayer->Visible() ||
                  c.modeReponse == modeReponseCocher || c.modeReponse == modeReponsePermuter);
      Modifier();
      continue;
    }
    // Terminée : la solution est écrite et un bouton mène plus loin.
    EXPECT_NE(f->BoutonSuite->Visible(), f->BoutonSommaire->Visible());
    AttendreDelai();
  }
}

}  // namespace

bool InscrireBalayage(const TchapitreBalayage& chapitre) {
  Inscrits().push_back(chapitre);
  return true;
}

const TscriptExercice* ScriptBalayage(int n) {
  for (const TchapitreBalayage& ch : Inscrits())
    if (ch.chapitre == ChapitreExercice(n))
      for (const TscriptExercice& s : ch.scripts)
        if (n >= s.premier && n <= s.dernier) return &s;
  return nullptr;
}

std::vector<int> ExercicesConstruits() {
  std::vector<int> r;
  for (const TchapitreBalayage& ch : Inscrits())
    for (const auto& [premier, dernier] : ch.exercices)
      for (int n = premier; n <= dernier; ++n) r.push_back(n);
  std::sort(r.begin(), r.end());
  return r;
}
