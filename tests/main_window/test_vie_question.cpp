// La vie d'une question sur la vraie fiche, avec des exercices d'essai posés
// à la place de ceux des chapitres.
#include <gtest/gtest.h>

#include <string>

#include "exercice_de_test.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "exercise_engine/horloge.h"
#include "main_window/arbres.h"
#include "page_engine/createurs.h"
#include "page_engine/pages.h"

namespace {

// Une question à un champ, 7 attendu, 3 points, dans une série de six.
void EnonceSerie(TdonneesCommunes& c) {
  c.titreExercice = "Essai";
  c.nbQuestions = 6;
  c.baremeQuestion = 3;
  EcrireEnonce(c, "Combien font 3 + 4 ?", 2);
  DefinirNombreReponses(c, 1);
  EtiqueterReponse(c);
  c.typesReponses[1] = typeReponseEntier;
  c.valeursAttendues[1] = 7;
  c.texteSolution = "3 + 4 = 7";
}

// La même, seule de sa série.
void EnonceSeule(TdonneesCommunes& c) {
  EnonceSerie(c);
  c.titreExercice = "Seule";
  c.nbQuestions = 1;
}

// Deux champs : 1 et 2 attendus.
void EnonceDeuxChamps(TdonneesCommunes& c) {
  DefinirNombreReponses(c, 2);
  c.valeursAttendues[1] = 1;
  c.valeursAttendues[2] = 2;
}

// Calcul mental : 12 en trois secondes.
void EnonceChronometre(TdonneesCommunes& c) {
  c.nbQuestions = 2;
  c.modeReponse = modeReponseCalculMental;
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = 3;
  DefinirNombreReponses(c, 1);
  c.valeursAttendues[1] = 12;
}

// Une question tapée chronométrée à deux champs.
void EnonceChronometreDeuxChamps(TdonneesCommunes& c) {
  EnonceDeuxChamps(c);
  c.questionChronometree = true;
  c.attenteChrono = 0;
  c.dureeChrono = 10;
}

// Trois cases sur une ligne, légendes 1, 2, 3.
void PlacerTroisCases(TdonneesCommunes& c) {
  PlacerCasesPleineLargeur(c, 1, 3, 30);
  for (int k = 1; k <= 3; ++k) EcrireCase(c, k, k, std::string(1, char('A' + k - 1)), 1);
  c.nbCases = 3;
}

void EnoncePermuter(TdonneesCommunes& c) {
  c.modeReponse = modeReponsePermuter;
  PlacerTroisCases(c);
}

// Choix unique sans bouton « Valider » : la case 2 est la bonne.
void EnonceChoixUnique(TdonneesCommunes& c) {
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.validerVisible = false;
  c.caseJuste = 2;
  c.baremeQuestion = 2;
  c.nbQuestions = 2;
  PlacerTroisCases(c);
}

class VieQuestion : public ExerciceDeTest {};

TEST_F(VieQuestion, ChapitreDUnNoeud) {
  const std::pair<int, int> cas[] = {{0, 1},   {67, 1},  {68, 2},   {114, 2},  {115, 3},  {195, 4},  {196, 5},
                                     {237, 5}, {238, 6}, {305, 7},  {306, 8},  {388, 10}, {444, 10}, {445, 11},
                                     {498, 11}, {499, 12}, {551, 12}, {552, 13}, {583, 13}};
  for (auto [noeud, chapitre] : cas) EXPECT_EQ(ChapitreExercice(noeud), chapitre) << noeud;

  // Ouvert, l'exercice montre la légende de son chapitre et son nœud dans l'arbre.
  PoserExercice({554, 554, EnonceSeule});
  SelectionnerEtDeployer(*f->ArbreChoixExercice, 0);
  Ouvrir(554);
  EXPECT_EQ(c.chapitre, 13);
  EXPECT_EQ(f->LabelChapitreExercice->Texte(), TexteParNumero(514));
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageExercice);
  EXPECT_EQ(IndiceNoeud(f->ArbreChoixExercice->Selection()), 554);
  EXPECT_FALSE(f->ArbreChoixExercice->EstDeploye(f->ArbreChoixExercice->Noeud(0)));
}

TEST_F(VieQuestion, TitreEtLigneDuScoreAuFilDeLaSerie) {
  PoserExercice({3, 3, EnonceSerie});
  Ouvrir(3);
  EXPECT_EQ(Titre(), blancsTitre + "Essai (1/6)");
  EXPECT_EQ(LigneScore(), blancsScore + "Score:");
  EXPECT_NE(TexteEnonce().find("Combien font 3 + 4 ?"), std::string::npos);
  EXPECT_TRUE(f->BoutonValider->Visible());
  EXPECT_TRUE(c.exerciceEnCours);

  Taper(1, "7");
  Entree();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(ImageVerdict(), f->ImageExacte);
  EXPECT_EQ(Points(), 3);
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 3 / 3");
  EXPECT_NE(TexteSolution().find("3 + 4 = 7"), std::string::npos);
  EXPECT_TRUE(f->BoutonSuite->Visible());
  EXPECT_FALSE(f->BoutonSommaire->Visible());
  EXPECT_FALSE(f->BoutonValider->Visible());
  // La figure et le texte de l'énoncé ne bougent plus.
  EXPECT_TRUE(c.zoneTexteEnonce->figee);

  QuestionSuivante();
  EXPECT_EQ(Titre(), blancsTitre + "Essai (2/6)");
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 3 / 3");
  EXPECT_FALSE(Terminee());
  EXPECT_EQ(Essai(), 1);
  EXPECT_EQ(Champ(1)->Texte(), "");
  EXPECT_FALSE(Champ(1)->LectureSeule());
  EXPECT_EQ(TexteSolution(), "");
  EXPECT_FALSE(c.zoneTexteEnonce->figee);
}

TEST_F(VieQuestion, SerieDUneQuestionFinitParLeSommaire) {
  PoserExercice({3, 3, EnonceSeule});
  const int traites = c.nbExercicesTraites;
  Ouvrir(3);
  EXPECT_EQ(Titre(), blancsTitre + "Seule");
  Taper(1, "7");
  Valider();
  EXPECT_FALSE(f->BoutonSuite->Visible());
  EXPECT_TRUE(f->BoutonSommaire->Visible());
  EXPECT_FALSE(c.exerciceEnCours);
  EXPECT_EQ(c.nbExercicesTraites, traites + 1);
  // Verrouillé une seconde, puis il mène aux sommaires.
  Sommaire();
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageExercice);
  Battre();
  Sommaire();
  EXPECT_EQ(f->PageControle->FeuilleActive(), f->PageMenu);
  // Plus de série en cours : un autre exercice s'ouvre sans confirmation.
  Ouvrir(3);
  EXPECT_TRUE(services.questions.empty());
}

TEST_F(VieQuestion, ReponseFausseModifieePuisSolution) {
  PoserExercice({3, 3, EnonceSerie});
  Ouvrir(3);
  Taper(1, "5");
  Entree();
  EXPECT_FALSE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(ImageVerdict(), f->ImageFausse);
  EXPECT_EQ(Essai(), 2);
  EXPECT_NE(TexteSolution().find("La réponse est fausse."), std::string::npos);
  EXPECT_TRUE(f->BoutonReessayer->Visible());
  EXPECT_FALSE(f->BoutonValider->Visible());
  EXPECT_FALSE(f->BoutonSolution->Visible());
  EXPECT_TRUE(Champ(1)->LectureSeule());

  // Entrée dans le champ en lecture seule ne rejuge pas la même réponse.
  Entree();
  EXPECT_EQ(Essai(), 2);
  EXPECT_EQ(LigneScore(), blancsScore + "Score:");

  // « Modifier » rend le champ et efface l'explication.
  Modifier();
  EXPECT_FALSE(f->BoutonReessayer->Visible());
  EXPECT_TRUE(f->BoutonValider->Visible());
  EXPECT_FALSE(Champ(1)->LectureSeule());
  EXPECT_EQ(TexteSolution(), "");

  // Au troisième essai faux, la solution est offerte.
  Taper(1, "6");
  Valider();
  EXPECT_FALSE(f->BoutonSolution->Visible());
  Modifier();
  Taper(1, "8");
  Valider();
  EXPECT_EQ(Essai(), 4);
  EXPECT_TRUE(f->BoutonSolution->Visible());
  Solution();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(ImageVerdict(), f->ImageSolution);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(c.nbSolutionsDemandees, 1);
  EXPECT_NE(TexteSolution().find("3 + 4 = 7"), std::string::npos);
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 0 / 3");
  EXPECT_FALSE(f->BoutonSolution->Visible());
}

TEST_F(VieQuestion, DeuxPointsDeMoinsParEssai) {
  PoserExercice({3, 3, EnonceSerie});
  Ouvrir(3);
  Taper(1, "5");
  Entree();
  Modifier();
  Taper(1, "7");
  Entree();
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(LigneScore(), blancsScore + "Score: 1 / 3");
}

TEST_F(VieQuestion, LOuvertureRepeintLEnonce) {
  // L'invitation « Choisir un exercice » de la zone vide disparaît de l'image.
  PoserExercice({3, 3, EnonceDeuxChamps});
  f->zoneTexteEnonce->PeindreMaintenant();  // la page déjà vue une fois
  Ouvrir(3);
  const Timage& image = f->zoneTexteEnonce->Tampon();
  int sombres = 0;
  for (int y = 0; y < image.Hauteur(); ++y)
    for (int x = 0; x < image.Largeur(); ++x) sombres += image.Pixel(x, y) == clNoir;
  EXPECT_EQ(sombres, 0);
}

TEST_F(VieQuestion, ChampVideNonJuge) {
  PoserExercice({3, 3, EnonceDeuxChamps});
  Ouvrir(3);
  Taper(1, "1");
  Entree();
  EXPECT_EQ(Essai(), 1);
  EXPECT_FALSE(Terminee());
  EXPECT_EQ(ImageVerdict(), nullptr);
  EXPECT_TRUE(f->BoutonValider->Visible());
  EXPECT_FALSE(f->BoutonReessayer->Visible());
  EXPECT_FALSE(Champ(1)->LectureSeule());
  EXPECT_FALSE(Champ(2)->LectureSeule());

  // Un champ qui peut rester vide est jugé (ici contre un texte attendu).
  c.reponses[2].videPermise = true;
  c.textesAttendus[2] = "2";
  Entree();
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Essai(), 2);
}

TEST_F(VieQuestion, DelaiDUneSecondePuisSuite) {
  PoserExercice({3, 3, EnonceSerie});
  Ouvrir(3);
  Taper(1, "7");
  Entree();
  EXPECT_EQ(c.delaiSuite, 1);
  EXPECT_TRUE(f->Timer->Active());
  // Entrée une seconde fois trop tôt, puis « Suite » : rien ne saute la question suivante.
  Entree();
  Suite();
  EXPECT_EQ(c.question, 1);
  EXPECT_TRUE(Terminee());
  Battre();
  EXPECT_EQ(c.delaiSuite, 0);
  EXPECT_FALSE(f->Timer->Active());
  // Passé le délai, Entrée mène à la question suivante.
  Entree();
  EXPECT_EQ(c.question, 2);
  EXPECT_FALSE(Terminee());
}

TEST_F(VieQuestion, CalculMentalJugeAuBoutDuCompteARebours) {
  PoserExercice({6, 6, EnonceChronometre});
  Ouvrir(6);
  EXPECT_TRUE(f->Timer->Active());
  EXPECT_TRUE(horlogeQuestions->visible);
  EXPECT_EQ(horlogeQuestions->reste, 3);
  // Entrée sur le champ vide avant la fin : rien.
  Entree();
  EXPECT_FALSE(Terminee());
  EXPECT_FALSE(horlogeQuestions->suspendu);
  Battre(2);
  EXPECT_EQ(horlogeQuestions->reste, 1);
  EXPECT_FALSE(Terminee());
  // Le battement qui met le compte à 0 juge le champ, vide ou non.
  Battre();
  EXPECT_EQ(horlogeQuestions->reste, 0);
  EXPECT_TRUE(Terminee());
  EXPECT_TRUE(c.tempsDepasse);
  EXPECT_EQ(ImageVerdict(), f->ImageDepasse);
  EXPECT_EQ(Points(), 0);
  // Rien gagné : deux secondes avant la suite.
  EXPECT_EQ(c.delaiSuite, 2);
  EXPECT_TRUE(f->Timer->Active());
  Battre();
  Suite();
  EXPECT_EQ(c.question, 1);
  Battre();
  EXPECT_FALSE(f->Timer->Active());
  Suite();
  EXPECT_EQ(c.question, 2);
  EXPECT_EQ(horlogeQuestions->reste, 3);
}

TEST_F(VieQuestion, CalculMentalJusteSansDelai) {
  PoserExercice({6, 6, EnonceChronometre});
  Ouvrir(6);
  Taper(1, "12");
  Entree();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 1);
  EXPECT_EQ(c.delaiSuite, 0);
  // L'horloge suspendue : les battements ne changent rien.
  Battre(5);
  EXPECT_EQ(horlogeQuestions->reste, 3);
  Suite();
  EXPECT_EQ(c.question, 2);
}

TEST_F(VieQuestion, CompteAReboursRepartApresUnChampVide) {
  PoserExercice({3, 3, EnonceChronometreDeuxChamps});
  Ouvrir(3);
  Taper(1, "1");
  Entree();
  EXPECT_FALSE(Terminee());
  Battre(3);
  EXPECT_EQ(horlogeQuestions->reste, 7);
}

TEST_F(VieQuestion, ConfirmationRefuseeNeChangeRien) {
  PoserExercice({3, 4, EnonceSerie});
  Ouvrir(3);
  Taper(1, "5");
  services.reponseOuiNon = false;
  OuvrirExercice(4);
  ASSERT_EQ(services.questions.size(), 1u);
  EXPECT_EQ(services.questions[0], "Voulez-vous vraiment abandonner\r\nl'exercice en cours?");
  EXPECT_EQ(c.exercice, 3);
  EXPECT_EQ(Champ(1)->Texte(), "5");
  EXPECT_EQ(Titre(), blancsTitre + "Essai (1/6)");
  EXPECT_EQ(c.nbExercicesAbordes, 1);
  // Oui : le nouvel exercice s'ouvre.
  services.reponseOuiNon = true;
  OuvrirExercice(4);
  EXPECT_EQ(c.exercice, 4);
  EXPECT_EQ(Champ(1)->Texte(), "");
}

// La boîte « Confirmation » reste ouverte pendant trois battements.
class ServicesLents : public TservicesFactices {
 public:
  explicit ServicesLents(Tminuterie& m) : minuterie(m) {}
  bool DemanderOuiNon(const std::string& titre, const std::string& question) override {
    for (int i = 0; i < 3; ++i) minuterie.Battre();
    return TservicesFactices::DemanderOuiNon(titre, question);
  }
  Tminuterie& minuterie;
};

TEST_F(VieQuestion, LaMinuterieAttendLaFinDeLaConfirmation) {
  PoserExercice({6, 6, EnonceChronometre});
  Ouvrir(6);
  Battre(2);
  ServicesLents lents(*f->Timer);
  lents.reponseOuiNon = false;
  {
    TservicesInstalles installes(lents);
    OuvrirExercice(7);
  }
  InstallerServices(&services);
  EXPECT_FALSE(Terminee());
  EXPECT_EQ(horlogeQuestions->reste, 1);
  Battre();
  EXPECT_TRUE(Terminee());
}

TEST_F(VieQuestion, CasesPermutees) {
  PoserExercice({3, 3, EnoncePermuter});
  Ouvrir(3);
  CliquerCase(1);
  EXPECT_EQ(c.casePermutee, 1);
  CliquerCase(2);
  EXPECT_EQ(c.casePermutee, 0);
  EXPECT_EQ(c.cases[1].etiquette, 2);
  EXPECT_EQ(c.cases[2].etiquette, 1);
  // La même case deux fois : rien n'est échangé, la case est rendue.
  CliquerCase(3);
  CliquerCase(3);
  EXPECT_EQ(c.casePermutee, 0);
  EXPECT_EQ(c.cases[3].etiquette, 3);
  // Hors des cases : rien.
  c.sourisX = 1;
  c.sourisY = 1;
  ClicCases();
  EXPECT_EQ(c.casePermutee, 0);
}

TEST_F(VieQuestion, CaseUniqueJugeeAuClicQuiLaChoisit) {
  PoserExercice({3, 3, EnonceChoixUnique});
  Ouvrir(3);
  EXPECT_FALSE(f->BoutonValider->Visible());
  CliquerCase(1);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatFaux);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(c.delaiSuite, 1);
  // La question finie, les cases ne bougent plus.
  CliquerCase(2);
  EXPECT_FALSE(c.cases[2].choisie);

  QuestionSuivante();
  CliquerCase(2);
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Verdict(), resultatJuste);
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(ImageVerdict(), f->ImageExacte);
}

TEST_F(VieQuestion, CaseDejaChoisieDeselectionneeSansJugement) {
  PoserExercice({3, 3, [](TdonneesCommunes& d) {
                   EnonceChoixUnique(d);
                   d.cases[2].choisie = true;
                 }});
  Ouvrir(3);
  CliquerCase(2);
  EXPECT_FALSE(c.cases[2].choisie);
  EXPECT_FALSE(Terminee());
  // Choisir une case en retire une autre.
  c.validerVisible = true;
  CliquerCase(1);
  CliquerCase(3);
  EXPECT_FALSE(c.cases[1].choisie);
  EXPECT_TRUE(c.cases[3].choisie);
}

TEST_F(VieQuestion, CasesParGroupesEtCasesChoisies) {
  PoserExercice({3, 3, [](TdonneesCommunes& d) {
                   d.modeReponse = modeReponseCocher;
                   PlacerTroisCases(d);
                   d.cases[1].groupe = 1;
                   d.cases[2].groupe = 1;
                   d.cases[3].groupe = 2;
                 }});
  Ouvrir(3);
  CliquerCase(1);
  CliquerCase(3);
  CliquerCase(2);
  EXPECT_FALSE(c.cases[1].choisie);
  EXPECT_TRUE(c.cases[2].choisie);
  EXPECT_TRUE(c.cases[3].choisie);
  Valider();
  EXPECT_EQ(c.casesChoisies, (TensembleOctets{2, 3}));
}

// Une vérification et une solution à elles, dans le chapitre 7 qui a sa remise en état.
struct Trace {
  bool lectureSeule = false;
  double ligneAvantVerification = 0;
  bool solutionPresenteAvantReessai = false;
  int reessais = 0;
  bool figeeALaSolution = false;
};
Trace trace;

void VerifierPropre(TdonneesCommunes& c) {
  trace.lectureSeule = c.reponses[1].saisie->LectureSeule();
  trace.ligneAvantVerification = c.ligneSolution;
  if (c.reponsesSaisies[1].str() == "?") {
    AfficherIncorrecte(c);
    AjouterLigneSolution(c, "Je ne comprends pas.");
    c.essai -= 1;
    return;
  }
  c.pointsQuestion = 5 - c.essai;
  c.questionTerminee = true;
}
void ReessayerPropre(TdonneesCommunes& c) {
  trace.solutionPresenteAvantReessai = c.zoneTexteSolution->nbObjets > 0;
  trace.reessais += 1;
}
void SolutionPropre(TdonneesCommunes& c) {
  trace.figeeALaSolution = c.zoneFigureEnonce->figee && c.ligneSolution == premiereLigneSolution;
  AjouterLigneSolution(c, "Solution propre");
}

TEST_F(VieQuestion, VerificationRemiseEnEtatEtSolutionDuChapitre) {
  trace = {};
  PoserExercice({270, 270, EnonceSeule, VerifierPropre, SolutionPropre, ReessayerPropre});
  Ouvrir(270);
  Taper(1, "?");
  Entree();
  EXPECT_TRUE(trace.lectureSeule);
  EXPECT_EQ(trace.ligneAvantVerification, premiereLigneSolution);
  EXPECT_EQ(ImageVerdict(), f->ImageIncorrecte);
  // Un essai non compté.
  EXPECT_EQ(Essai(), 1);
  Modifier();
  EXPECT_EQ(trace.reessais, 1);
  EXPECT_TRUE(trace.solutionPresenteAvantReessai);
  Taper(1, "1");
  Entree();
  EXPECT_TRUE(Terminee());
  EXPECT_EQ(Points(), 4);
  EXPECT_TRUE(trace.figeeALaSolution);
  EXPECT_NE(TexteSolution().find("Solution propre"), std::string::npos);
}

TEST_F(VieQuestion, AideRendLaReponseModifiable) {
  PoserExercice({3, 3, [](TdonneesCommunes& d) {
                   EnonceSerie(d);
                   d.aideDisponible = true;
                 }});
  Ouvrir(3);
  EXPECT_TRUE(f->BoutonAide->Visible());
  EXPECT_TRUE(f->BoutonAide->Actif());
  for (const char* faux : {"1", "2", "3"}) {
    Taper(1, faux);
    Entree();
    Aide();
  }
  // Avec l'aide, la solution n'est jamais offerte.
  EXPECT_FALSE(f->BoutonSolution->Visible());
  EXPECT_FALSE(f->BoutonReessayer->Visible());
  EXPECT_TRUE(f->BoutonValider->Visible());
  EXPECT_FALSE(Champ(1)->LectureSeule());
  EXPECT_EQ(TexteSolution(), "");
  EXPECT_EQ(Essai(), 4);
}

// Le banc : une question donnée avec ses tirages, un point glissé.
TEST_F(VieQuestion, BancOuvreUneQuestionDonneeEtGlisseUnPoint) {
  PoserExercice({3, 3, [](TdonneesCommunes& d) {
                   EnonceSerie(d);
                   d.valeursAttendues[1] = Hasard(10);
                   PlacerFigureEnonce(d);
                   AjouterPointGrille(d.zoneFigureEnonce, "A", clNoir, 1, 1, -5, 5, 1, -5, 5, 1, 0, 0);
                 }});
  OuvrirQuestion(3, 4, {6});
  EXPECT_EQ(Titre(), blancsTitre + "Essai (4/6)");
  EXPECT_EQ(c.valeursAttendues[1], 6);
  EXPECT_EQ(TiragesImposesRestants(), 0);
  DeplacerPoint("A", 3, -2);
  EXPECT_EQ(AbscisseObjet(c.zoneFigureEnonce, "A"), 3);
  EXPECT_EQ(OrdonneeObjet(c.zoneFigureEnonce, "A"), -2);
  // Une réponse fausse attend « Modifier » : la figure ne suit plus la souris.
  Taper(1, "0");
  Entree();
  DeplacerPoint("A", 0, 0);
  EXPECT_EQ(AbscisseObjet(c.zoneFigureEnonce, "A"), 3);
}

}  // namespace
