// Le banc d'essai des exercices, sur la vraie fiche hors écran : ouvrir un
// exercice à une question donnée avec des tirages dictés, taper dans les
// champs, cliquer les cases, glisser les points, valider, modifier, demander la
// solution ou l'aide, passer à la suite, suivre un lien ; puis relire le
// verdict, les points, l'essai, la ligne du score et les textes des zones.
//
// Chaque geste est celui de l'élève, un vrai événement envoyé au contrôle :
// un bouton caché ou inactif ne se clique pas, un champ caché ou en lecture
// seule ne reçoit rien de ce qu'on tape. Seul un lien qu'aucune zone de texte
// de la page montrée ne peint est suivi comme le ferait son gestionnaire.
//
// La minuterie d'une seconde ne bat que quand le test le demande (Battre).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "chapters/chapitres.h"
#include "exercise_engine/appels_chapitres.h"
#include "exercise_engine/codes_reponses.h"
#include "exercise_engine/donnees_communes.h"
#include "exercise_engine/navigation.h"
#include "exercise_engine/vie_question.h"
#include "fiche_de_test.h"
#include "page_engine/hasard.h"
#include "page_engine/objets.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/simulation.h"

// Les blancs qui précèdent le titre d'un exercice et « Score: ».
inline const std::string blancsTitre(18, ' ');
inline const std::string blancsScore(24, ' ');

class ExerciceDeTest : public FicheDeTest {
 protected:
  void SetUp() override {
    FicheDeTest::SetUp();
    OublierTiragesImposes();
    SemerHasard(1);
    f->Timer->DefinirIntervalle(24 * 3600 * 1000);
    OuvrirClasseur(f->PageMenu);
  }
  void TearDown() override {
    OublierTiragesImposes();
    lignesFictives().clear();
    groupesFictifs().clear();
    InscrireChapitres();
  }

  TdonneesCommunes& c = *donneesCommunes;

  // ------------------------------------------------------------ ouvrir

  // Ouvre l'exercice n à sa première question ; une série en cours est
  // abandonnée (la confirmation dit Oui). Les tirages dictés d'abord.
  void Ouvrir(int n, std::initializer_list<int> tirages = {}) {
    ImposerTirages(tirages);
    services.reponseOuiNon = true;
    OuvrirExercice(n);
    Tapplication::TraiterMessages();
  }
  // Ouvre l'exercice n directement à la question q (les précédentes sautées :
  // la première est tirée au hasard semé, les tirages dictés vont à q).
  void OuvrirQuestion(int n, int q, std::initializer_list<int> tirages = {}) {
    if (q <= 1) return Ouvrir(n, tirages);
    Ouvrir(n);
    c.question = q - 1;
    c.memeQuestion = false;
    c.repriseFaite = true;
    ImposerTirages(tirages);
    NouvelleQuestion(1);
    Tapplication::TraiterMessages();
  }

  // Un exercice d'essai à la place de ceux de son chapitre, appelé par les
  // dispatcheurs comme une ligne de la table d'un chapitre.
  void PoserExercice(const TexerciceChapitre& ligne) {
    lignesFictives().push_back(ligne);
    groupesFictifs() = {TgroupeExercices(lignesFictives())};
    appelsChapitres[ChapitreExercice(ligne.premier)] = {
        [] { DistribuerEnonce(groupesFictifs()); }, [] { DistribuerValidation(groupesFictifs()); },
        [] { DistribuerSolution(groupesFictifs()); }, [] { DistribuerReessai(groupesFictifs()); }};
  }

  // Les feuilles de l'arbre des exercices : les exercices que l'élève peut ouvrir.
  std::vector<int> ExercicesDeLArbre() const {
    std::vector<int> r;
    const Tarbre& arbre = *f->ArbreChoixExercice;
    for (int i = 0; i < arbre.NombreNoeuds(); ++i)
      if (!arbre.Noeud(i)->AEnfants()) r.push_back(i);
    return r;
  }

  // ------------------------------------------------------------ répondre

  Tsaisie* Champ(int k) const { return c.reponses[k].saisie; }
  // Remplace le texte du champ k par ce que l'élève tape.
  void Taper(int k, const std::string& texte) {
    Tsaisie* s = Champ(k);
    if (!s || !s->Visible() || s->LectureSeule()) return;
    s->DefinirTexte("");
    SimulerFrappe(*s, texte);
    Tapplication::TraiterMessages();
  }
  // Entrée dans le champ k.
  void Entree(int k = 1) {
    if (Tsaisie* s = Champ(k)) SimulerTouche(*s, toucheEntree);
    Tapplication::TraiterMessages();
  }
  // Un clic au milieu de la case k de l'énoncé.
  void CliquerCase(int k) {
    const TcaseReponse& b = c.cases[k];
    const int x = int((b.gauche + b.droite) / 2), y = int((b.haut + b.bas) / 2);
    SimulerClic(*f->zoneTexteEnonce, x, y);
    Tapplication::TraiterMessages();
  }
  // Glisse le point nommé de la figure de l'énoncé jusqu'à (x, y) de la zone.
  void DeplacerPoint(const std::string& nom, double x, double y) {
    Tzone* z = c.zoneFigureEnonce;
    TboiteDessin& boite = *f->zoneFigureEnonce;
    const int x0 = ZoneVersPixelX(z, AbscisseObjet(z, nom)), y0 = ZoneVersPixelY(z, OrdonneeObjet(z, nom));
    const int x1 = ZoneVersPixelX(z, x), y1 = ZoneVersPixelY(z, y);
    SimulerSourisBas(boite, x0, y0);
    SimulerSourisDeplace(boite, x1, y1, ssGauche);
    SimulerSourisHaut(boite, x1, y1);
    Tapplication::TraiterMessages();
  }

  // Les boutons de la page des exercices.
  void Valider() { Cliquer(f->BoutonValider); }
  void Modifier() { Cliquer(f->BoutonReessayer); }
  void Aide() { Cliquer(f->BoutonAide); }
  void Solution() { Cliquer(f->BoutonSolution); }
  void Suite() { Cliquer(f->BoutonSuite); }
  void Sommaire() { Cliquer(f->BoutonSommaire); }
  // Un lien cliqué dans une zone : le lien de ce numéro que peint une zone de
  // texte de la page montrée est cliqué en son milieu ; un numéro qu'aucune ne
  // montre est suivi comme le ferait son lien.
  void SuivreLien(int page) {
    if (!CliquerLien(page)) {
      c.pageDemandee = page;
      if (page > 0) AllerALaPage();
    }
    Tapplication::TraiterMessages();
  }
  // Les boutons des pages qui mènent à une autre page.
  void RevoirCours() { Cliquer(f->BoutonRevoirCours); }
  void PourSexercer() { Cliquer(f->BoutonPourSexercer); }
  void Retour() { Cliquer(f->BoutonRetour); }
  // La suite après le délai : les battements qu'il faut, puis « Suite ».
  void QuestionSuivante(std::initializer_list<int> tirages = {}) {
    AttendreDelai();
    ImposerTirages(tirages);
    Suite();
  }
  // n battements de la minuterie d'une seconde, tant qu'elle est active.
  void Battre(int n = 1) {
    for (int i = 0; i < n && f->Timer->Active(); ++i) f->Timer->Battre();
    Tapplication::TraiterMessages();
  }
  void AttendreDelai() {
    for (int i = 0; i < 10 && c.delaiSuite > 0; ++i) Battre();
  }

  // ------------------------------------------------------------ relire

  unsigned char Verdict() const { return c.resultatQuestion; }
  int Points() const { return c.pointsQuestion; }
  int Essai() const { return c.essai; }
  bool Terminee() const { return c.questionTerminee; }
  std::string LigneScore() const { return f->ZoneScoreExercice->Texte(); }
  std::string Titre() const { return f->LabelTitreExercice->Texte(); }
  // Les textes d'une zone, un par ligne, dans l'ordre de création.
  static std::string Textes(const Tzone* zone) {
    std::string r;
    for (int i = 1; zone && i <= zone->nbObjets; ++i)
      if (const Tobjet* o = Objet(zone, i); o->genre == genreTexte) r += o->texte + "\n";
    return r;
  }
  std::string TexteEnonce() const { return Textes(c.zoneTexteEnonce); }
  std::string TexteSolution() const { return Textes(c.zoneTexteSolution); }
  static bool Contient(const std::string& texte, const std::string& motif) {
    return texte.find(motif) != std::string::npos;
  }
  bool EnonceContient(const std::string& t) const { return Contient(TexteEnonce(), t); }
  bool SolutionContient(const std::string& t) const { return Contient(TexteSolution(), t); }
  // Une réponse fausse au premier champ, « Modifier », puis la juste : les deux verdicts.
  void FauxPuisJuste(const std::string& fausse, const std::string& juste) {
    Taper(1, fausse);
    Entree();
    EXPECT_EQ(Verdict(), resultatFaux) << fausse;
    Modifier();
    Taper(1, juste);
    Entree();
    EXPECT_EQ(Verdict(), resultatJuste) << juste;
  }
  // L'image de verdict que montre la zone de la solution ; nullptr sans image.
  const TimageControle* ImageVerdict() const {
    const Tzone* z = c.zoneTexteSolution;
    for (int i = z->nbObjets; i >= 1; --i) {
      const Tobjet* o = Objet(z, i);
      if (o->genre != genreImageInterne) continue;
      for (const TimageControle* v : {f->ImageExacte, f->ImageAcceptee, f->ImageFausse, f->ImageIncorrecte,
                                      f->ImageCMincorrect, f->ImageDepasse, f->ImageSolution})
        if (o->image.donnees == v->Image().donnees) return v;
    }
    return nullptr;
  }

 private:
  void Cliquer(Tbouton* b) {
    if (!b->Visible() || !b->Actif()) return;
    SimulerClic(*b, b->Largeur() / 2, b->Hauteur() / 2);
    Tapplication::TraiterMessages();
  }
  bool CliquerLien(int page) {
    struct Tboite {
      TfeuilleOnglet* feuille;
      TboiteDessin* boite;
      Tzone* zone;
    };
    const Tboite boites[] = {{f->PageExercice, f->zoneTexteEnonce, c.zoneTexteEnonce},
                             {f->PageExercice, f->ZoneTexteSolution, c.zoneTexteSolution},
                             {f->PageCours, f->ZoneTexteCours, c.zoneTexteCours},
                             {f->PageFiguranime, f->ZoneTexteFiguranime, c.zoneTexteFiguranime}};
    if (page <= 0 || !f->PageControle->Visible()) return false;
    for (const Tboite& b : boites) {
      if (f->PageControle->FeuilleActive() != b.feuille || !b.boite->Visible() || !b.zone) continue;
      b.boite->PeindreMaintenant();  // la liste des liens de ce que la boîte montre
      const TlisteLiens& liens = b.zone->liens;
      for (int i = 1; i <= liens.nombre; ++i)
        if (const Tlien& l = liens.liens[i]; l.page == page) {
          SimulerClic(*b.boite, (l.gauche + l.droite) / 2, (l.haut + l.bas) / 2);
          return true;
        }
    }
    return false;
  }
  static std::vector<TexerciceChapitre>& lignesFictives() {
    static std::vector<TexerciceChapitre> l;
    return l;
  }
  static TgroupesChapitre& groupesFictifs() {
    static TgroupesChapitre g;
    return g;
  }
};
