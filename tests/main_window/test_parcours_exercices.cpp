// Un exercice se pose et se juge de la même façon, qu'il soit le premier
// ouvert dans une fiche neuve ou qu'il vienne après un autre : ouvert par sa
// ligne de l'arbre juste après l'exercice qui le précède, puis après un
// exercice d'un autre chapitre, chacun laissé au milieu de sa série (une
// solution montrée, des réponses tapées), il montre le même énoncé et la
// même figure, range les mêmes valeurs attendues et donne, pour les mêmes
// réponses, les mêmes verdicts, points et lignes de solution. « Revoir le
// cours » montre sa page telle qu'elle-même, même quand l'onglet du cours
// montrait une autre page.
//
// CTest le lance à part, en quatre morceaux (parcours_exercices_0 à _3).
#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "balayage.h"
#include "exercise_engine/codes_reponses.h"
#include "page_engine/pages.h"
#include "parcours_de_test.h"

namespace {

std::string Reel(double x) {
  char t[32];
  const auto r = std::to_chars(t, t + sizeof t, x);
  return std::string(t, r.ptr);
}

// L'état de la question tel que la mise en place et le jugement le laissent :
// tout ce qu'une vérification ou une solution peut lire, une ligne par champ.
std::string EtatQuestion(const TdonneesCommunes& c) {
  std::string r;
  auto ligne = [&r](const std::string& nom, const std::string& valeur) { r += nom + " = " + valeur + "\n"; };
  auto entier = [&ligne](const std::string& nom, long long v) { ligne(nom, std::to_string(v)); };
  entier("exercice", c.exercice);
  entier("question", c.question);
  entier("nbQuestions", c.nbQuestions);
  entier("chapitre", c.chapitre);
  entier("coursARevoir", c.coursARevoir);
  entier("aideDisponible", c.aideDisponible);
  entier("exerciceEnCours", c.exerciceEnCours);
  entier("validerVisible", c.validerVisible);
  entier("pointsQuestion", c.pointsQuestion);
  entier("baremeQuestion", c.baremeQuestion);
  entier("pointsSerie", c.pointsSerie);
  entier("baremeSerie", c.baremeSerie);
  entier("questionTerminee", c.questionTerminee);
  entier("delaiSuite", c.delaiSuite);
  ligne("ligneSolution", Reel(c.ligneSolution));
  entier("modeReponse", c.modeReponse);
  entier("arretPremiereErreur", c.arretPremiereErreur);
  entier("reponseAcceptee", c.reponseAcceptee);
  entier("nbReponses", c.nbReponses);
  entier("tempsDepasse", c.tempsDepasse);
  for (int k = 1; k <= 3; ++k) {
    const std::string champ = "[" + std::to_string(k) + "]";
    ligne("reponsesSaisies" + champ, c.reponsesSaisies[k].str());
    ligne("valeursSaisies" + champ, Reel(c.valeursSaisies[k]));
    entier("typesReponses" + champ, c.typesReponses[k]);
    ligne("valeursAttendues" + champ, Reel(c.valeursAttendues[k]));
    ligne("textesAttendus" + champ, c.textesAttendus[k].str());
    entier("resultatsReponses" + champ, c.resultatsReponses[k]);
    ligne("precision" + champ, Reel(c.reponses[k].precision));
    entier("exposantAttendu" + champ, c.reponses[k].exposantAttendu);
    ligne("variable" + champ, c.reponses[k].variable.str());
    entier("videPermise" + champ, c.reponses[k].videPermise);
  }
  ligne("pointsConnus", c.pointsConnus.str());
  entier("resultatQuestion", c.resultatQuestion);
  entier("questionChronometree", c.questionChronometree);
  entier("attenteChrono", c.attenteChrono);
  entier("dureeChrono", c.dureeChrono);
  entier("memeQuestion", c.memeQuestion);
  entier("conseilCalculMental", c.conseilCalculMental);
  entier("essai", c.essai);
  entier("caseJuste", c.caseJuste);
  entier("caseFausse", c.caseFausse);
  entier("denominateurImpose", c.denominateurImpose);
  entier("denominateurReponseA", c.denominateurReponseA);
  entier("nbCases", c.nbCases);
  for (int k = 1; k <= 30; ++k) {
    const TcaseReponse& b = c.cases[k];
    ligne("cases[" + std::to_string(k) + "]", Reel(b.gauche) + " " + Reel(b.droite) + " " + Reel(b.haut) + " " +
                                                  Reel(b.bas) + " " + std::to_string(b.etiquette) + " " +
                                                  std::to_string(b.visible) + std::to_string(b.choisie) + " " +
                                                  std::to_string(b.groupe));
    ligne("etiquettesCases[" + std::to_string(k) + "]",
          c.etiquettesCases[k].texte.str() + " " + Reel(c.etiquettesCases[k].demiLargeur));
  }
  entier("choixUnique", c.choixUnique);
  ligne("texteSolution", c.texteSolution);
  ligne("messageErreur", c.messageErreur);
  ligne("texteAuxiliaire", c.texteAuxiliaire);
  ligne("valeurMax", Reel(c.valeurMax));
  ligne("valeurMin", Reel(c.valeurMin));
  std::string attendues, choisies;
  for (int k = 0; k <= 255; ++k) {
    if (c.casesAttendues.Contient(k)) attendues += std::to_string(k) + " ";
    if (c.casesChoisies.Contient(k)) choisies += std::to_string(k) + " ";
  }
  ligne("casesAttendues", attendues);
  ligne("casesChoisies", choisies);
  entier("champActif", c.champActif);
  entier("casePermutee", c.casePermutee);
  entier("solutionProposee", c.solutionProposee);
  entier("solutionDemandee", c.solutionDemandee);
  ligne("titreExercice", c.titreExercice);
  entier("ecartCases", c.ecartCases);
  entier("outilsImposes", c.outilsImposes);
  entier("repriseSerie", c.repriseSerie);
  entier("repriseFaite", c.repriseFaite);
  return r;
}

// Ce que l'élève voit et ce que le système garde à un moment de la question.
struct Tobservation {
  std::string moment;
  std::string textes;
  std::vector<Timage> images;
};

// La première ligne qui diffère de deux textes, pour le message.
std::string PremiereDifference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t debut = a.rfind('\n', i == 0 ? 0 : i - 1);
  const size_t d = debut == std::string::npos ? 0 : debut + 1;
  return "« " + a.substr(d, a.find('\n', d) - d) + " » au lieu de « " + b.substr(d, b.find('\n', d) - d) + " »";
}

std::string Ecart(const Tobservation& vue, const Tobservation& attendue) {
  std::string r;
  if (vue.textes != attendue.textes) r += " " + PremiereDifference(vue.textes, attendue.textes) + " ;";
  if (vue.images.size() != attendue.images.size()) return r + " pas les mêmes boîtes montrées ;";
  for (size_t i = 0; i < vue.images.size(); ++i)
    if (const int n = vue.images[i].PixelsDifferents(attendue.images[i]))
      r += " " + std::to_string(n) + " pixels de la boîte " + std::to_string(i + 1) + " ;";
  return r;
}

constexpr uint32_t graineExercice = 2;  // sa première question reçoit une réponse fausse, puis la juste
constexpr uint32_t graineAutre = 1;

class ParcoursExercices : public JeuBalayage, public ::testing::WithParamInterface<int> {
 protected:
  // Une fiche neuve à la place de l'ancienne, comme au démarrage du programme.
  void FicheNeuve() {
    RefaireFiche();
    f->Timer->DefinirIntervalle(24 * 3600 * 1000);
    OuvrirClasseur(f->PageMenu);
    services.reponseOuiNon = true;  // abandonner la série en cours : oui
  }

  // L'exercice ouvert par sa ligne de l'arbre des exercices, sous la graine.
  bool OuvrirParLArbre(int n, uint32_t graine) {
    SemerHasard(graine);
    return CliquerLigne(*f, *f->ArbreChoixExercice, n) && c.exercice == n;
  }

  Tobservation Observer(const std::string& moment) {
    Tobservation o{moment, EtatQuestion(c), {}};
    o.textes += "titre = " + f->LabelTitreExercice->Texte() + "\nchapitre = " + f->LabelChapitreExercice->Texte() +
                "\nscore = " + f->ZoneScoreExercice->Texte() + "\n";
    for (const Tcontrole* b : {static_cast<const Tcontrole*>(f->BoutonValider), static_cast<const Tcontrole*>(f->BoutonReessayer),
                               static_cast<const Tcontrole*>(f->BoutonSolution), static_cast<const Tcontrole*>(f->BoutonAide),
                               static_cast<const Tcontrole*>(f->BoutonSuite), static_cast<const Tcontrole*>(f->BoutonSommaire),
                               static_cast<const Tcontrole*>(f->BoutonRevoirCours)})
      o.textes += b->Nom() + " = " + std::to_string(b->Visible()) + "\n";
    for (int k = 1; k <= 3; ++k)
      if (const Tsaisie* s = Champ(k); s->Visible())
        o.textes += s->Nom() + " = " + std::to_string(s->Gauche()) + " " + std::to_string(s->Haut()) + " " +
                    std::to_string(s->Largeur()) + " " + std::to_string(s->LectureSeule()) + " " + s->Texte() + "\n";
    o.textes += "énoncé :\n" + TexteEnonce() + "solution :\n" + TexteSolution();
    const TimageControle* verdict = ImageVerdict();
    o.textes += "verdict = " + (verdict ? verdict->Nom() : std::string("aucun")) + "\n";
    for (TboiteDessin* b : {f->zoneTexteEnonce, f->zoneFigureEnonce, f->ZoneTexteSolution, f->ZoneFigureSolution})
      if (b->Visible()) o.images.push_back(CapturerControle(*b));
    return o;
  }

  // L'exercice ouvert par l'arbre, puis sa première question jouée : une
  // réponse fausse, puis (la question restée ouverte) « Modifier » et la juste.
  std::vector<Tobservation> Derouler(int n) {
    std::vector<Tobservation> r;
    if (!OuvrirParLArbre(n, graineExercice)) {
      ADD_FAILURE() << "exercice " << n << " : sa ligne de l'arbre ne l'ouvre pas";
      return r;
    }
    r.push_back(Observer("à l'ouverture"));
    const TscriptExercice* script = ScriptBalayage(n);
    if (c.modeReponse == modeReponseSansControle) {
      Valider();
    } else if (Jouer(script, false, 1) && !Terminee()) {
      r.push_back(Observer("après la réponse fausse"));
      Modifier();
      if (!Jouer(script, true, 0)) return r;
    }
    r.push_back(Observer("la question finie"));
    return r;
  }

  // Un autre exercice laissé au milieu de sa série : la première question
  // répondue, sa solution montrée, puis la deuxième (s'il y en a une) avec
  // des réponses tapées, pas encore validées.
  void LaisserEnCours(int autre) {
    if (!OuvrirParLArbre(autre, graineAutre)) {
      ADD_FAILURE() << "exercice " << autre << " : sa ligne de l'arbre ne l'ouvre pas";
      return;
    }
    if (c.modeReponse == modeReponseSansControle) Valider();
    else Jouer(ScriptBalayage(autre), true, 0);
    if (!Terminee() || c.question >= c.nbQuestions) return;
    QuestionSuivante();
    for (int k = 1; k <= c.nbReponses; ++k) Taper(k, "12");
  }

  // « Revoir le cours » : la page, vue d'abord dans l'onglet du cours encore
  // neuf, puis de nouveau après que l'élève y a lu d'autres pages (l'arbre,
  // puis « Après »).
  std::string RevoirLeCours() {
    const int page = c.coursARevoir;
    if (!f->BoutonRevoirCours->Visible()) return "";
    if (!CliquerBouton(*f->BoutonRevoirCours) || c.numeroPageCours != page) return " « Revoir le cours » n'ouvre pas sa page ;";
    const Timage premiere = CapturerControle(*f->ZoneTexteCours);
    const int autre = ChapitreDePage(page) == 1 ? 1023 : 1002;
    if (!CliquerLigne(*f, *f->ArbreChoixCours, autre - 1000) || !CliquerBouton(*f->BoutonCoursSuivant))
      return " les pages " + std::to_string(autre) + " et suivante ne s'ouvrent pas ;";
    const int lue = c.numeroPageCours;
    CliquerOnglet(*f, f->PageExercice);
    if (!CliquerBouton(*f->BoutonRevoirCours)) return " « Revoir le cours » a disparu ;";
    const int n = CapturerControle(*f->ZoneTexteCours).PixelsDifferents(premiere);
    return n == 0 ? "" : " page " + std::to_string(page) + " revue après la page " + std::to_string(lue) + " : " +
                             std::to_string(n) + " pixels ;";
  }
};

TEST_P(ParcoursExercices, ChaqueExerciceApresUnAutreCommeDansUneFicheNeuve) {
  const std::vector<int> construits = ExercicesConstruits();
  std::vector<int> exercices;
  for (int n : construits)
    if (ChapitreExercice(n) == GetParam()) exercices.push_back(n);
  ASSERT_FALSE(exercices.empty());
  static std::set<int> coursRevus;
  std::string fautes;
  int nbFautes = 0;
  for (int n : exercices) {
    const size_t i = size_t(std::find(construits.begin(), construits.end(), n) - construits.begin());
    const int precedent = construits[(i + construits.size() - 1) % construits.size()];
    size_t j = (i + construits.size() / 2) % construits.size();
    while (ChapitreExercice(construits[j]) == GetParam()) j = (j + 1) % construits.size();
    const int ailleurs = construits[j];

    FicheNeuve();
    const std::vector<Tobservation> premier = Derouler(n);
    std::string ecarts;
    if (coursRevus.insert(c.coursARevoir).second) ecarts += RevoirLeCours();
    for (int autre : {precedent, ailleurs}) {
      LaisserEnCours(autre);
      const std::vector<Tobservation> apres = Derouler(n);
      if (apres.size() != premier.size()) {
        ecarts += " après " + std::to_string(autre) + " : " + std::to_string(apres.size()) + " moments au lieu de " +
                  std::to_string(premier.size()) + " ;";
        continue;
      }
      for (size_t k = 0; k < apres.size(); ++k)
        if (const std::string e = Ecart(apres[k], premier[k]); !e.empty())
          ecarts += "\n    après " + std::to_string(autre) + ", " + premier[k].moment + " :" + e;
    }
    if (!ecarts.empty()) {
      ++nbFautes;
      fautes += "  exercice " + std::to_string(n) + " :" + ecarts + "\n";
    }
  }
  EXPECT_EQ(nbFautes, 0) << nbFautes << " exercices sur " << exercices.size() << " diffèrent :\n" << fautes;
}

std::vector<int> Chapitres() {
  std::set<int> r;
  for (int n : ExercicesConstruits()) r.insert(ChapitreExercice(n));
  return {r.begin(), r.end()};
}

INSTANTIATE_TEST_SUITE_P(Exercices, ParcoursExercices, ::testing::ValuesIn(Chapitres()),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "chapitre_" + std::string(i.param < 10 ? "0" : "") + std::to_string(i.param);
                         });

}  // namespace
