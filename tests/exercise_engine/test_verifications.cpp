// Les vérifications par défaut et leurs barèmes, validation après validation
// comme la page des exercices les enchaîne ; les prédicats du damier et du prisme.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/construction_question.h"
#include "page_exercice_de_test.h"
#include "exercise_engine/verifications.h"

namespace {

// Drives VerifierQuestionParDefaut as an answer page would and reads the outcome back from the
// shared state c. Valider copies the typed answers, runs the check and counts a try, then Lignes
// and Verdict extract the messages and the verdict image from the solution zone. Within one test,
// successive Valider calls work on the same c, so essai, resultatQuestion and questionTerminee
// carry over unless the test resets them.
struct Verification : ::testing::Test, TpageExerciceDeTest {
  // Ce que la validation fait autour de la vérification : les réponses
  // copiées, la solution vidée, puis un essai de plus si la question reste ouverte.
  void Valider(std::initializer_list<std::string> tapes) {
    // Answer fields are numbered from 1, so the first typed text goes to reponsesSaisies[1].
    // Fields beyond the given list keep their earlier text.
    int k = 1;
    for (const std::string& t : tapes) c.reponsesSaisies[k++] = t;
    // The zone must be emptied before the check, otherwise Lignes and Verdict would also pick up
    // the messages and image of the previous validation.
    ViderZone(c.zoneTexteSolution);
    c.ligneSolution = 2.5;
    // Points and active field get known values first, so a later 0 or 2 can only come from this
    // validation.
    c.pointsQuestion = 0;
    c.champActif = 1;
    VerifierQuestionParDefaut(c);
    // Runs after the check, which can itself lower essai to cancel a try. An answer that is not
    // understood takes it from 1 to 0, and this line brings it back to 1.
    if (!c.questionTerminee) c.essai += 1;
  }
  std::vector<std::string> Lignes() const {
    std::vector<std::string> r;
    for (const Tobjet* t : Textes(c.zoneTexteSolution)) r.push_back(t->texte);
    return r;
  }
  // La dernière image de verdict montrée, nullptr sans image.
  const TimageControle* Verdict() const {
    // The zone holds copies of images rather than controls, so a verdict is recognised by
    // comparing its image data with these six candidates.
    const TimageControle* images[] = {c.ImageFausse,  c.ImageIncorrecte, c.ImageCMincorrect, c.ImageDepasse,
                                      c.ImageExacte, c.ImageAcceptee};
    const TimageControle* r = nullptr;
    // Zone objects are numbered from 1 to nbObjets. The scan does not stop at a match, so the last
    // verdict image placed wins.
    for (int i = 1; i <= c.zoneTexteSolution->nbObjets; ++i)
      for (const TimageControle* image : images)
        if (Objet(c.zoneTexteSolution, i)->image.donnees == image->Image().donnees) r = image;
    return r;
  }
  // Des champs de nombres et leurs valeurs attendues.
  void Champs(std::initializer_list<double> attendues, int genre = typeReponseNombre) {
    // Sets the number of fields, then gives them all the same kind. Expected values are stored
    // from index 1, matching the typed answers in Valider.
    DefinirNombreReponses(c, int(attendues.size()));
    int k = 1;
    for (double e : attendues) {
      c.typesReponses[k] = static_cast<unsigned char>(genre);
      c.valeursAttendues[k++] = e;
    }
  }
};

// The two spaces on each side of the marked-up letter belong to the expected text. The letter
// follows the field number: a for 1, b for 2.
const std::string faussesB = "La réponse  $gb$N  est fausse.";

// ---------------------------------------------------------------- réponses tapées

TEST_F(Verification, DeuxChampsBFauxPuisJusteAuDeuxiemeEssai) {
  // With 4 points at stake, one failed try costs 2, so the right answer on the second try earns 4
  // - 2 = 2.
  c.baremeQuestion = 4;
  Champs({3, 5});
  Valider({"3", "6"});
  EXPECT_EQ(Lignes(), std::vector<std::string>{faussesB});
  EXPECT_EQ(Verdict(), c.ImageFausse);
  EXPECT_EQ(c.resultatQuestion, resultatFaux);
  EXPECT_EQ(c.pointsQuestion, 0);
  EXPECT_EQ(c.essai, 2);
  // The active field was set to 1 before the check, so 2 shows that it moved to the wrong field,
  // b.
  EXPECT_EQ(c.champActif, 2);
  EXPECT_FALSE(c.solutionProposee);
  EXPECT_FALSE(c.questionTerminee);
  Valider({"3", "5"});
  EXPECT_TRUE(c.questionTerminee);
  EXPECT_EQ(c.resultatQuestion, resultatJuste);
  EXPECT_EQ(Verdict(), c.ImageExacte);
  EXPECT_EQ(c.pointsQuestion, 2);
}

TEST_F(Verification, SolutionOfferteAuTroisiemeEssaiEtPointsJamaisNegatifs) {
  c.baremeQuestion = 4;
  Champs({3, 5});
  for (int essai = 1; essai <= 3; ++essai) {
    Valider({"0", "5"});
    // The solution is offered on the third failure and not before, while the question stays open
    // for the correct answer below.
    EXPECT_EQ(c.solutionProposee, essai == 3) << essai;
    EXPECT_EQ(Lignes(), std::vector<std::string>{"La réponse  $ga$N  est fausse."});
  }
  Valider({"3", "5"});
  EXPECT_TRUE(c.questionTerminee);
  EXPECT_EQ(c.pointsQuestion, 0);  // 4 - 2 x 3, ramené à 0
}

TEST_F(Verification, ChampsFauxSignales) {
  struct Cas {
    const char* nom;
    int genre;
    bool arret;
    std::vector<std::string> tapes;
    std::vector<std::string> lignes;
  };
  // Expected values are 1, 2 and 3. Typing 0, 2, 0 makes a and c wrong, and stopping at the first
  // error leaves only a reported. In the true-false row, V is wrong for 1 but accepted for 2 and
  // 3.
  const Cas cas[] = {
      {"a et c faux", typeReponseNombre, false, {"0", "2", "0"},
       {"La réponse  $ga$N  est fausse.", "La réponse  $gc$N  est fausse."}},
      {"arrêt au premier", typeReponseNombre, true, {"0", "2", "0"}, {"La réponse  $ga$N  est fausse."}},
      {"arrêt sur b", typeReponseNombre, true, {"1", "0", "0"}, {faussesB}},
      {"vrai-faux", typeReponseVraiFaux, false, {"V", "V", "V"}, {"La réponse  $ga$N  est fausse."}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c.arretPremiereErreur = k.arret;
    Champs({1, 2, 3}, k.genre);
    // Reads exactly three answers, so each row of the table must supply three.
    Valider({k.tapes[0], k.tapes[1], k.tapes[2]});
    EXPECT_EQ(Lignes(), k.lignes);
    EXPECT_EQ(Verdict(), c.ImageFausse);
  }
  // Un seul champ : une seule espace entre les deux textes.
  Champs({1});
  // With a single field there is no letter to name, and the message closes up to one space.
  Valider({"2"});
  EXPECT_EQ(Lignes(), std::vector<std::string>{"La réponse est fausse."});
}

TEST_F(Verification, ReponseIncompriseNiJugeeNiComptee) {
  Champs({1, 2});
  // Starts from a stale wrong result so that the test proves it gets replaced, not merely left
  // unset.
  c.resultatQuestion = resultatFaux;  // d'un essai précédent
  c.resultatsReponses[2] = 0;
  // Field b is wrong too (0 for 2), but the check stops at a, which is not a number, and reports
  // nothing about b.
  Valider({"un", "0"});
  EXPECT_EQ(Lignes(), std::vector<std::string>{"La réponse  $ga$N  n'a pas été comprise."});
  EXPECT_EQ(Verdict(), c.ImageIncorrecte);
  EXPECT_EQ(c.resultatQuestion, resultatIncompris);
  EXPECT_EQ(c.resultatsReponses[2], 0);  // b n'est pas lu
  EXPECT_EQ(c.essai, 1);                 // l'essai n'a pas compté
  EXPECT_EQ(c.champActif, 1);
  EXPECT_FALSE(c.questionTerminee);
  // Now a is right and b is unreadable: the active field moves to b and the try is still not
  // counted.
  Valider({"1", "deux"});
  EXPECT_EQ(c.champActif, 2);
  EXPECT_EQ(c.essai, 1);
}

TEST_F(Verification, ReponseIncompletePasComptee) {
  Champs({2, 3});
  // 4/2 equals the expected 2 but can be reduced, so the answer is incomplete rather than wrong.
  Valider({"4/2", "3"});
  EXPECT_EQ(c.resultatQuestion, resultatIncomplet);
  EXPECT_EQ(c.essai, 1);
  EXPECT_EQ(c.champActif, 1);
  EXPECT_EQ(Verdict(), c.ImageIncorrecte);  // celle du lecteur, pas de réponse fausse
  // Two messages in order: the remark on the fraction itself, then the sentence naming the field.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"Réponse simplifiable", "La réponse  $ga$N  peut être simplifiée."}));
  // Un champ faux l'emporte : lui seul est signalé comme faux.
  Valider({"4/2", "0"});
  EXPECT_EQ(c.resultatQuestion, resultatFaux);
  EXPECT_EQ(c.champActif, 2);
  EXPECT_EQ(c.essai, 2);
  // Only the last line is compared, so this test does not settle what may be written before it
  // about 4/2.
  EXPECT_EQ(Lignes().back(), faussesB);
}

// ---------------------------------------------------------------- case unique

TEST_F(Verification, CaseUnique) {
  PlacerCases(c, 1, 3, 30, 500);
  c.modeReponse = modeReponseCocher;
  c.choixUnique = true;
  c.caseJuste = 2;
  c.baremeQuestion = 3;
  struct Cas {
    std::vector<int> choisies;
    bool juste;
  };
  // What counts is whether box 2 is ticked: ticking 3 as well does not spoil the answer, while
  // ticking nothing is judged wrong.
  for (const Cas& k : {Cas{{2, 3}, true}, Cas{{2}, true}, Cas{{3}, false}, Cas{{}, false}}) {
    for (int i = 1; i <= 3; ++i) c.cases[i].choisie = false;
    for (int i : k.choisies) c.cases[i].choisie = true;
    // Right or wrong, a single validation closes this kind of question, so each case has to reopen
    // it and restart at the first try.
    c.questionTerminee = false;
    c.essai = 1;
    Valider({});
    EXPECT_TRUE(c.questionTerminee);
    EXPECT_EQ(c.resultatQuestion, k.juste ? resultatJuste : resultatFaux);
    EXPECT_EQ(c.pointsQuestion, k.juste ? 3 : 0);
    EXPECT_EQ(Verdict(), k.juste ? c.ImageExacte : c.ImageFausse);
  }
}

// ---------------------------------------------------------------- calcul mental

TEST_F(Verification, CalculMental) {
  PoserSon("erreur");
  const std::string conseil = "Refaire en cas de difficultés les exercices précédant le calcul mental.";
  struct Cas {
    const char* tape;
    bool tempsDepasse;
    int duree;
    bool conseil;
    unsigned char verdict;
    // A pointer to member lets each row name the expected image control, which is looked up in c
    // only at comparison time.
    TimageControle* TdonneesCommunes::*image;
    std::vector<std::string> lignes;
  };
  // The advice needs a wrong but readable answer, the conseilCalculMental flag and a short
  // duration: 10 shows it, 25 does not. Running out of time does not suppress it, but changes the
  // image, even for an empty answer.
  const Cas cas[] = {
      {"42", false, 10, true, resultatJuste, &TdonneesCommunes::ImageExacte, {}},
      {"41", false, 10, true, resultatFaux, &TdonneesCommunes::ImageFausse, {conseil}},
      {"41", false, 25, true, resultatFaux, &TdonneesCommunes::ImageFausse, {}},
      {"41", false, 10, false, resultatFaux, &TdonneesCommunes::ImageFausse, {}},
      {"41", true, 10, true, resultatFaux, &TdonneesCommunes::ImageDepasse, {conseil}},
      {"", true, 10, true, resultatIncompris, &TdonneesCommunes::ImageDepasse, {}},
      {"quarante", false, 10, true, resultatIncompris, &TdonneesCommunes::ImageCMincorrect, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::string(k.tape) + (k.tempsDepasse ? " (temps dépassé)" : ""));
    c.modeReponse = modeReponseCalculMental;
    Champs({42});
    c.baremeQuestion = 2;
    c.essai = 1;
    c.questionTerminee = false;
    c.tempsDepasse = k.tempsDepasse;
    c.dureeChrono = k.duree;
    c.conseilCalculMental = k.conseil;
    services.sonsJoues.clear();
    Valider({k.tape});
    EXPECT_TRUE(c.questionTerminee);
    EXPECT_EQ(c.resultatQuestion, k.verdict);
    EXPECT_EQ(c.pointsQuestion, k.verdict == resultatJuste ? 2 : 0);
    EXPECT_EQ(Verdict(), c.*k.image);
    EXPECT_EQ(Lignes(), k.lignes);
    if (!k.lignes.empty()) {
      EXPECT_DOUBLE_EQ(Textes(c.zoneTexteSolution)[0]->y, 6 * 18);
    }
    // Anything other than a right answer plays exactly one sound. The list is cleared before each
    // case so that counts do not add up.
    EXPECT_EQ(services.sonsJoues.size(), k.verdict == resultatJuste ? 0u : 1u);
  }
}

TEST_F(Verification, SansControleSeulementTerminee) {
  c.modeReponse = modeReponseSansControle;
  Champs({1, 2});
  // Both answers differ from the expected 1 and 2, yet the question ends with neither message nor
  // image.
  Valider({"0", "0"});
  EXPECT_TRUE(c.questionTerminee);
  EXPECT_EQ(c.zoneTexteSolution->nbObjets, 0);
}

// ---------------------------------------------------------------- diagrammes

struct Diagramme : Verification {
  // Both pointers refer to an object held by the figure zone. After that zone is emptied, Creer
  // must be called again before they are used.
  TobjetDiagramme* d = nullptr;
  Tobjet* objet = nullptr;
  void Creer(int type, std::initializer_list<const char*> noms) {
    objet = AjouterObjet(c.zoneFigureEnonce, "Diagramme", genreDiagramme);
    // The zone refers to its diagram by number, and the object just added has the number nbObjets.
    c.zoneFigureEnonce->objetDiagramme = c.zoneFigureEnonce->nbObjets;
    d = objet->diagramme.get();
    d->typeDiagramme = type;
    d->nbCategories = 4;
    int i = 1;
    for (const char* nom : noms) d->nomsCategories[i++] = nom;
    // Loads the expected values 2, 19, 6 and 1, against which the values set by Valeurs are
    // judged.
    LireValeursDiagramme(c, "2\\19\\5,5\\1");
  }
  void Valeurs(std::initializer_list<int> v) {
    int i = 1;
    for (int x : v) d->valeurs[i++] = x;
  }
};

TEST_F(Diagramme, ValeursAttenduesArrondies) {
  LireValeursDiagramme(c, "2\\19\\5,5\\1");
  const int attendues[] = {2, 19, 6, 1};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(c.zoneFigureEnonce->valeurs[i], attendues[i - 1]) << i;
  // A marker beyond the two values read next: it must survive, since a short list leaves the later
  // entries untouched.
  c.zoneFigureEnonce->valeurs[5] = 77;
  LireValeursDiagramme(c, "4,5\\3.5");
  // 4,5 gives 4 and 3.5 gives 4, just as 5,5 gave 6 above. Both comma and point are accepted as
  // decimal separator.
  EXPECT_EQ(c.zoneFigureEnonce->valeurs[1], 4);  // moitiés au pair
  EXPECT_EQ(c.zoneFigureEnonce->valeurs[2], 4);
  EXPECT_EQ(c.zoneFigureEnonce->valeurs[5], 77);
  // Au plus onze valeurs, autant que la zone en garde.
  LireValeursDiagramme(c, "1\\2\\3\\4\\5\\6\\7\\8\\9\\10\\11\\12\\13");
  EXPECT_EQ(c.zoneFigureEnonce->valeurs[11], 11);
}

TEST_F(Diagramme, MessageALaPremiereCategorieQuiDiffere) {
  struct Cas {
    int type;
    std::vector<int> valeurs;
    std::string message;
  };
  // Expected values are 2, 19, 6 and 1. In the first row both 21 and 3 are too large, but only the
  // second category is reported. Type 2 speaks of sectors, and type 6 names the class by its
  // bounds: with a first class from 0 to 5, the second is [5 ; 10[.
  const Cas cas[] = {
      {1, {2, 21, 6, 3}, "La barre pour la catégorie \" 12 ans \" est trop grande."},
      {1, {2, 19, 4, 1}, "La barre pour la catégorie \" 13 ans \" est trop petite."},
      {2, {2, 19, 7, 1}, "Le secteur pour la catégorie \" 13 ans \" est trop grand."},
      {2, {1, 19, 6, 1}, "Le secteur pour la catégorie \" 11 ans \" est trop petit."},
      {6, {2, 18, 6, 1}, "La barre pour la catégorie \" [5 ; 10[ \" est trop petite."},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.message);
    ViderZone(c.zoneFigureEnonce);
    Creer(k.type, {"11 ans", "12 ans", "13 ans", "14 ans"});
    d->debutClasses = 0;
    d->finPremiereClasse = 5;
    Valeurs({k.valeurs[0], k.valeurs[1], k.valeurs[2], k.valeurs[3]});
    c.essai = 1;
    Valider({});
    EXPECT_EQ(Lignes(), std::vector<std::string>{k.message});
    EXPECT_EQ(c.messageErreur, k.message);
    // The message lands at 3.5 x 18 = 63, one line below the 2.5 set by Valider.
    EXPECT_DOUBLE_EQ(Textes(c.zoneTexteSolution)[0]->y, 3.5 * 18);
    EXPECT_EQ(Verdict(), c.ImageFausse);
    EXPECT_FALSE(c.questionTerminee);
    EXPECT_FALSE(objet->verrouille);
  }
}

TEST_F(Diagramme, JusteAuDeuxiemeEssaiPuisVerrouille) {
  Creer(1, {"A", "B", "C", "D"});
  c.baremeQuestion = 3;
  // The third value is 5 where 6 is expected, which is enough to fail the first try.
  Valeurs({2, 19, 5, 1});
  Valider({});
  EXPECT_EQ(c.essai, 2);
  EXPECT_EQ(c.resultatQuestion, resultatFaux);
  Valeurs({2, 19, 6, 1});
  Valider({});
  EXPECT_EQ(c.resultatQuestion, resultatJuste);
  EXPECT_TRUE(c.questionTerminee);
  EXPECT_EQ(c.pointsQuestion, 2);
  EXPECT_EQ(Verdict(), c.ImageExacte);
  EXPECT_TRUE(objet->verrouille);
  // Verrouillé, il n'est plus la vérification choisie.
  ViderZone(c.zoneTexteSolution);
  c.questionTerminee = false;
  Valeurs({0, 0, 0, 0});
  // All values are now wrong, so a check of the diagram would write a message. The empty zone
  // proves that a locked diagram is skipped.
  VerifierQuestionParDefaut(c);
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(Diagramme, OrdreDuChoixDeLaVerification) {
  Creer(1, {"A", "B", "C", "D"});
  // Wrong values on purpose: if the diagram were checked first, the question would stay open
  // instead of ending.
  Valeurs({0, 0, 0, 0});
  // Deux champs passent avant le diagramme, le choix unique aussi.
  Champs({1, 2});
  Valider({"1", "2"});
  EXPECT_TRUE(c.questionTerminee);
  c.questionTerminee = false;
  // Answer fields take precedence, so they are removed to let the single choice be selected.
  DefinirNombreReponses(c, 0);
  c.choixUnique = true;
  c.caseJuste = 1;
  c.cases[1].choisie = true;
  Valider({});
  EXPECT_EQ(c.resultatQuestion, resultatJuste);
  // Le diagramme passe avant le calcul mental.
  c.questionTerminee = false;
  c.choixUnique = false;
  c.modeReponse = modeReponseCalculMental;
  Valider({});
  EXPECT_EQ(c.messageErreur, "La barre pour la catégorie \" A \" est trop petite.");
}

// ---------------------------------------------------------------- damier et prisme

// Les cases choisies du damier ou de la base du prisme de la figure de l'énoncé.
struct Figures : Verification {
  // Returns a pointer into the new object so that the test can add cells directly. It is valid
  // only while the object stays in the zone.
  TensembleCases* Damier() {
    Tobjet* o = AjouterObjet(c.zoneFigureEnonce, "Damier", genreGrilleCases);
    c.zoneFigureEnonce->objetGrilleCases = c.zoneFigureEnonce->nbObjets;
    return &o->grilleCases->casesChoisies;
  }
  TensembleCases* Prisme() {
    Tobjet* o = AjouterObjet(c.zoneFigureEnonce, "PrismeDansPave", genrePrismeGrille);
    c.zoneFigureEnonce->objetPrisme = c.zoneFigureEnonce->nbObjets;
    return &o->prisme->basesChoisies;
  }
};

TEST_F(Figures, SurfacesEtPrismesRefuses) {
  // Cells are numbered in rows of ten, so n touches n + 1 and n + 10. These eight cells surround
  // 23, which is the hole.
  const std::vector<int> anneau = {12, 13, 14, 22, 24, 32, 33, 34};
  std::vector<int> anneauPlein = anneau;
  anneauPlein.push_back(23);
  struct Cas {
    const char* nom;
    std::vector<int> cases;
    int niveauRefuse;  // 0 : accepté aux trois niveaux
  };
  // niveauRefuse is the lowest level that refuses, and higher levels refuse too. Cells 1 and 12
  // touch only by a corner, so they count as separate pieces. In the last row the gap at 2 lies on
  // the edge of the grid, so it is not a hole.
  const Cas cas[] = {{"vide", {}, 1},
                     {"diagonale", {1, 12}, 2},
                     {"deux morceaux", {1, 2, 50}, 2},
                     {"côte à côte", {1, 11}, 0},
                     {"anneau", anneau, 3},
                     {"anneau plein", anneauPlein, 0},
                     {"creux au bord", {1, 11, 12, 13, 3}, 0}};
  struct Sorte {
    const char* nom;
    bool prisme;
    bool (*verifier[3])(TdonneesCommunes&);
    std::vector<std::string> lignes[3];
  };
  const Sorte sortes[] = {
      {"surface",
       false,
       {VerifierSurface, VerifierSurfaceUnique, VerifierSurfaceNonTrouee},
       {{"Vous n'avez pas créé de surface colorée.", "Modifiez votre réponse."},
        {"Vous avez créé plusieurs surfaces.", "Vous devez en créer une seule.", "Modifiez votre réponse."},
        {"La surface que vous avez créée est trouée.", "Veuillez, pour cet exercice, créer une surface non trouée."}}},
      {"prisme",
       true,
       {VerifierPrisme, VerifierPrismeUnique, VerifierPrismePlein},
       {{"Vous n'avez pas créé de prisme.", "Modifiez votre réponse."},
        {"Vous avez créé plusieurs prismes.", "Vous devez en créer un seul.", "Modifiez votre réponse."},
        {"Le prisme que vous avez créé n'est pas \"plein\".", "Veuillez, pour cet exercice, créer un prisme plein."}}},
  };
  for (const Sorte& s : sortes)
    for (const Cas& k : cas)
      for (int niveau = 1; niveau <= 3; ++niveau) {
        SCOPED_TRACE(std::string(s.nom) + ", " + k.nom + ", niveau " + std::to_string(niveau));
        ViderZone(c.zoneFigureEnonce);
        ViderZone(c.zoneTexteSolution);
        TensembleCases* choisies = s.prisme ? Prisme() : Damier();
        for (int n : k.cases) choisies->Ajouter(n);
        // Starting at 2 makes the cancelled try visible: a refusal lowers essai to 1, acceptance
        // leaves it at 2.
        c.essai = 2;
        // The ring has niveauRefuse 3, so levels 1 and 2 accept it and only level 3 refuses.
        const bool refuse = k.niveauRefuse != 0 && k.niveauRefuse <= niveau;
        EXPECT_EQ(s.verifier[niveau - 1](c), !refuse);
        EXPECT_EQ(c.essai, refuse ? 1 : 2);
        // The message depends on the reason, not on the function called: an empty selection gives
        // the first message even at level 3.
        EXPECT_EQ(Lignes(), refuse ? s.lignes[k.niveauRefuse - 1] : std::vector<std::string>{});
        EXPECT_EQ(Verdict(), refuse ? c.ImageIncorrecte : nullptr);
        for (std::size_t i = 0; i < Lignes().size(); ++i) {
          EXPECT_DOUBLE_EQ(Textes(c.zoneTexteSolution)[i]->y, (2 + double(i)) * 18);
        }
      }
}

TEST_F(Figures, SansDamierNiPrismeRienNEstConstruit) {
  // With no grid in the figure, even the strictest check fails with the message of the first
  // level, as for an empty selection.
  EXPECT_FALSE(VerifierSurfaceNonTrouee(c));
  EXPECT_EQ(Lignes().front(), "Vous n'avez pas créé de surface colorée.");
  EXPECT_FALSE(VerifierPrismePlein(c));
}

}  // namespace
