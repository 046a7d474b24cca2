// La préparation de la fenêtre : enregistrement partagé remis à zéro, huit
// zones sur leurs boîtes de dessin, contrôles rangés dans leurs champs.
#include <gtest/gtest.h>

#include "exercise_engine/donnees_communes.h"
#include "fiche_de_test.h"
#include "page_engine/zone.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/simulation.h"

namespace {

// Checks what the first display of the main window leaves in the shared record donneesCommunes.
// The fixture writes leftover values into that record through AvantAffichage, before the window is
// shown, and the tests then read the record next to the window f. They cover the link between
// zones and drawing boxes, the startup values, the control pointers, the release of zones on
// closing, and a second display. The record is global and outlives a window, so its stale values
// and pointers matter.
class Preparation : public FicheDeTest {
 protected:
  // Des restes d'une séance précédente, que la remise à zéro doit effacer.
  void AvantAffichage() override {
    TdonneesCommunes& c = *donneesCommunes;
    // Each leftover differs from the value RemiseAZeroDuDemarrage expects, for instance outilActif
    // goes from 3 to 1. A leftover equal to its reset value would prove nothing.
    c.pointsTotal = 12;
    c.exercice = 7;
    c.nbHistorique = 3;
    c.outilActif = 3;
    c.pageDemandee = 1005;
  }
};

TEST_F(Preparation, HuitZonesSurLeursBoitesALeurTaille) {
  TdonneesCommunes& c = *donneesCommunes;
  // The table copies the zone pointers as they stand now, so it has to be built once the window
  // has been displayed; before that the fields are null.
  const std::pair<Tzone*, TboiteDessin*> zones[] = {
      {c.zoneFigureEnonce, f->zoneFigureEnonce},       {c.zoneFigureSolution, f->ZoneFigureSolution},
      {c.zoneTexteEnonce, f->zoneTexteEnonce},         {c.zoneTexteSolution, f->ZoneTexteSolution},
      {c.zoneTexteCours, f->ZoneTexteCours},           {c.zoneTexteFiguranime, f->ZoneTexteFiguranime},
      {c.zoneFigureFiguranime, f->ZoneFigureFiguranime}, {c.zoneFigureAccueil, f->ZoneFigureAccueil},
  };
  // Créées à la taille de leur boîte ; la fiche mise ensuite à 800 x 600
  // agrandit certaines boîtes, et chaque zone reprend leur taille à sa remise à zéro.
  for (auto [zone, boite] : zones) {
    // ASSERT rather than EXPECT, because the next lines dereference the zone and a null one must
    // end the test here.
    ASSERT_NE(zone, nullptr) << boite->Nom();
    EXPECT_EQ(zone->boite, boite) << boite->Nom();
    EXPECT_EQ(zone->couleurFond, boite->Couleur()) << boite->Nom();
    // Has to come before ViderZone, which brings the zone to the width of its box; afterwards this
    // bound would hold trivially.
    EXPECT_LE(zone->largeur, boite->LargeurClient()) << boite->Nom();
    ViderZone(zone);
    EXPECT_EQ(zone->largeur, boite->LargeurClient()) << boite->Nom();
    EXPECT_EQ(zone->hauteur, boite->HauteurClient()) << boite->Nom();
  }
  EXPECT_EQ(c.zoneFigureAccueil->largeur, 790);
  EXPECT_EQ(c.zoneFigureAccueil->hauteur, 570);
  // The zone already equals the client width, so equality with the full width also shows that this
  // box loses no width to a border.
  EXPECT_EQ(c.zoneTexteEnonce->boite->Largeur(), c.zoneTexteEnonce->largeur);
}

TEST_F(Preparation, RemiseAZeroDuDemarrage) {
  TdonneesCommunes& c = *donneesCommunes;
  EXPECT_EQ(c.pointsTotal, 0);
  EXPECT_EQ(c.exercice, 0);
  EXPECT_EQ(c.chapitre, 0);
  EXPECT_EQ(c.nbHistorique, 0);
  EXPECT_EQ(c.pageDemandee, 0);
  // The active tool restarts at 1, not 0, so filling the record with zeros would not be enough.
  EXPECT_EQ(c.outilActif, 1);
  EXPECT_EQ(c.numeroPageCours, 0);
  EXPECT_FALSE(c.exerciceEnCours);
  EXPECT_EQ(c.repertoire.str(), "/opt/poste5/bin/");
  EXPECT_EQ(c.handleFenetre, f->fiche.get());
  EXPECT_GT(c.hauteurCours, 400);
  // With a client height of 500, for example, 495 passes and 496 fails.
  EXPECT_LE(c.hauteurCours, f->ScrollBoiteCours->HauteurClient() - 5);
  // Pas de son d'erreur dans ce dossier : le nom du fichier est effacé et l'on continue.
  EXPECT_TRUE(f->MediaPlayerErreur->nomFichier.empty());
  EXPECT_FALSE(f->Timer->Active());
  EXPECT_TRUE(f->TimerAnimationAccueil->Active());
}

TEST_F(Preparation, ChaqueControleDansLeChampDeSonNom) {
  TdonneesCommunes& c = *donneesCommunes;
  // Pointers to const void let controls of different classes share one table, and the comparison
  // is then by address alone. The answer fields count from 1: reponses[1] goes with Edit1.
  const std::pair<const void*, const char*> champs[] = {
      {c.LabelChapitreFiguranime, "LabelChapitreFiguranime"},
      {c.LabelChapitreExercice, "LabelChapitreExercice"},
      {c.LabelChapitreCours, "LabelChapitreCours"},
      {c.LabelTitreExercice, "LabelTitreExercice"},
      {c.LabelTitreFiguranime, "LabelTitreFiguranime"},
      {c.ZoneOutilsDessin, "ZoneOutilsDessin"},
      {c.reponses[1].saisie, "Edit1"},
      {c.reponses[2].saisie, "Edit2"},
      {c.reponses[3].saisie, "Edit3"},
      {c.ZoneScoreExercice, "ZoneScoreExercice"},
      {c.BoutonCoursSuivant, "BoutonCoursSuivant"},
      {c.BoutonCoursPrecedent, "BoutonCoursPrecedent"},
      {c.BoutonPourSexercer, "BoutonPourSexercer"},
      {c.BoutonRetour, "BoutonRetour"},
      {c.BoutonRevoirCours, "BoutonRevoirCours"},
      {c.BoutonReculer, "BoutonReculer"},
      {c.BoutonValider, "BoutonValider"},
      {c.BoutonAvancer, "BoutonAvancer"},
      {c.BoutonSolution, "BoutonSolution"},
      {c.BoutonAide, "BoutonAide"},
      {c.BoutonReessayer, "BoutonReessayer"},
      {c.BoutonSommaire, "BoutonSommaire"},
      {c.BoutonSuite, "BoutonSuite"},
      {c.PageControle, "PageControle"},
      {c.PageExercice, "PageExercice"},
      {c.PageFiguranime, "PageFiguranime"},
      {c.PageCours, "PageCours"},
      {c.PageMenu, "PageMenu"},
      {c.ArbreChoixCours, "ArbreChoixCours"},
      {c.ArbreChoixExercice, "ArbreChoixExercice"},
      {c.ArbreChoixFiguranime, "ArbreChoixFiguranime"},
      {c.ScrollBoiteCours, "ScrollBoiteCours"},
      {c.MediaPlayerErreur, "MediaPlayerErreur"},
      {c.ImageFausse, "ImageFausse"},
      {c.ImageIncorrecte, "ImageIncorrecte"},
      {c.ImageCMincorrect, "ImageCMincorrect"},
      {c.ImageDepasse, "ImageDepasse"},
      {c.ImageSolution, "ImageSolution"},
      {c.ImageAcceptee, "ImageAcceptee"},
      {c.ImageExacte, "ImageExacte"},
      {c.garcon1, "garcon1"},
      {c.garcon2, "garcon2"},
      {c.fondAccueil, "fondAccueil"},
      {c.AproposActif, "AproposActif"},
      {c.AproposNonActif, "AproposNonActif"},
      {c.EntreeActif, "EntreeActif"},
      {c.EntreeNonActif, "EntreeNonActif"},
      {c.QuitterActif, "QuitterActif"},
      {c.QuitterNonActif, "QuitterNonActif"},
      {c.ImageCalculatrice, "ImageCalculatrice"},
      {c.PanelOutilsDessin, "PanelOutilsDessin"},
  };
  for (auto [champ, nom] : champs) EXPECT_EQ(champ, f->fiche->Trouver(nom)) << nom;
  // The timers are compared with the objects the window owns, not looked up by name.
  EXPECT_EQ(c.Timer, f->Timer.get());
  EXPECT_EQ(c.TimerAnimationAccueil, f->TimerAnimationAccueil.get());
}

TEST_F(Preparation, LaFermetureLibereLesSeptZonesDesPages) {
  TdonneesCommunes& c = *donneesCommunes;
  // Kept before closing so that the field can be compared afterwards; the pointer is only
  // compared, never dereferenced.
  Tzone* accueil = c.zoneFigureAccueil;
  f->BoutonQuitterPageControleClick();  // l'accueil est montré : la fermeture est acceptée
  SimulerFermetureSysteme(*f->fiche);
  EXPECT_TRUE(f->fiche->Fermee());
  // The list copies the fields after the window has closed, so it sees what closing left in them.
  for (Tzone* z : {c.zoneFigureEnonce, c.zoneFigureSolution, c.zoneTexteEnonce, c.zoneTexteSolution,
                   c.zoneTexteCours, c.zoneTexteFiguranime, c.zoneFigureFiguranime})
    EXPECT_EQ(z, nullptr);
  EXPECT_EQ(c.zoneFigureAccueil, accueil);
}

TEST_F(Preparation, UnSecondAffichageNePrepareRien) {
  TdonneesCommunes& c = *donneesCommunes;
  Tzone* enonce = c.zoneTexteEnonce;
  // A marker: a second preparation would bring the total back to 0.
  c.pointsTotal = 5;
  f->fiche->Cacher();
  f->fiche->Afficher();
  EXPECT_EQ(c.pointsTotal, 5);
  // The same address means the zone was kept, not created again.
  EXPECT_EQ(c.zoneTexteEnonce, enonce);
}

}  // namespace
