// La page des exercices réduite à ce que le moteur touche : les quatre boîtes
// de dessin et leurs zones aux places de la fiche, les trois champs, le lecteur
// de sons, les images des verdicts, et un enregistrement partagé remis comme au
// début d'une question. Les sons sont cherchés dans un dossier temporaire.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "exercise_engine/donnees_communes.h"
#include "page_engine/objets.h"
#include "platform/controles.h"
#include "platform/services.h"
#include "page_engine/zone.h"

struct TpageExerciceDeTest {
  TservicesFactices services;
  TservicesInstalles installes{services};
  // Les deux parents des boîtes (le bandeau de l'énoncé et celui de la solution).
  Tfenetre enonce{"BoiteEnonce"};
  Tfenetre solution{"BoiteSolution"};
  TboiteDessin* texteEnonce = new TboiteDessin(&enonce, "zoneTexteEnonce");
  TboiteDessin* figureEnonce = new TboiteDessin(&enonce, "zoneFigureEnonce");
  TboiteDessin* texteSolution = new TboiteDessin(&solution, "ZoneTexteSolution");
  TboiteDessin* figureSolution = new TboiteDessin(&solution, "ZoneFigureSolution");
  Tsaisie* champs[3] = {new Tsaisie(&enonce, "Edit1"), new Tsaisie(&enonce, "Edit2"), new Tsaisie(&enonce, "Edit3")};
  TlecteurMedia* lecteur = new TlecteurMedia(&enonce, "MediaPlayerErreur");
  std::filesystem::path dossier;
  TdonneesCommunes c;

  TpageExerciceDeTest() {
    enonce.DefinirLimites(0, 0, 782, 300);
    solution.DefinirLimites(0, 0, 782, 175);
    texteEnonce->DefinirLimites(0, 27, 780, 271);
    figureEnonce->DefinirLimites(450, 30, 320, 290);
    figureEnonce->Cacher();
    texteSolution->DefinirLimites(0, 0, 780, 175);
    figureSolution->DefinirLimites(520, 10, 248, 155);
    figureSolution->Cacher();
    for (int k = 0; k < 3; ++k) {
      champs[k]->DefinirLimites(300, 100 + 30 * k, 121, 25);
      c.reponses[k + 1].saisie = champs[k];
    }
    CreerZone(texteEnonce, 780, 271, c.zoneTexteEnonce);
    CreerZone(figureEnonce, 320, 290, c.zoneFigureEnonce);
    CreerZone(texteSolution, 780, 175, c.zoneTexteSolution);
    CreerZone(figureSolution, 248, 155, c.zoneFigureSolution);
    c.MediaPlayerErreur = lecteur;
    TimageControle** images[] = {&c.ImageFausse,   &c.ImageIncorrecte, &c.ImageCMincorrect,
                                 &c.ImageDepasse,  &c.ImageSolution,   &c.ImageAcceptee,
                                 &c.ImageExacte,   &c.ImageCalculatrice};
    int n = 0;
    for (TimageControle** image : images) {
      *image = new TimageControle(&enonce, "Image" + std::to_string(++n));
      (*image)->DefinirImage(Timage::Creer(40, 30));
    }
    static int compteur = 0;
    dossier = std::filesystem::temp_directory_path() /
              ("poste5_page_" + std::to_string(::getpid()) + "_" + std::to_string(++compteur));
    std::filesystem::create_directories(dossier);
    c.repertoire = dossier.string() + "/";
    services.dossierProgramme = dossier;
    // Ce que la remise à zéro d'une question fixe.
    c.zoneTexteEnonce->marge = 10;
    c.modeReponse = 2;
    c.ecartCases = 5;
    c.essai = 1;
    c.baremeQuestion = 1;
    c.ligneSolution = 2.5;
    c.champActif = 1;
    for (int k = 1; k <= 3; ++k) {
      c.typesReponses[k] = 7;
      c.reponses[k].precision = 1e-9;
    }
  }
  ~TpageExerciceDeTest() {
    LibererZone(c.zoneTexteEnonce);
    LibererZone(c.zoneFigureEnonce);
    LibererZone(c.zoneTexteSolution);
    LibererZone(c.zoneFigureSolution);
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
  }

  // Un petit fichier son lisible du dossier du programme.
  void PoserSon(const std::string& nom) {
    std::ofstream f(dossier / (nom + ".wav"), std::ios::binary);
    f.write("RIFF\x24\0\0\0WAVEfmt ", 16);
  }
  std::string CheminSon(const std::string& nom) const { return nom + ".wav"; }

  // Les objets texte d'une zone, dans l'ordre.
  static std::vector<const Tobjet*> Textes(const Tzone* zone) {
    std::vector<const Tobjet*> r;
    for (int i = 1; i <= zone->nbObjets; ++i)
      if (Objet(zone, i)->genre == genreTexte) r.push_back(Objet(zone, i));
    return r;
  }
  static const Tobjet* Dernier(const Tzone* zone) { return Objet(zone, zone->nbObjets); }
};
