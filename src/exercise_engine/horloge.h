// Le compte à rebours des questions chronométrées : un seul enregistrement,
// derrière horlogeQuestions, créé à l'initialisation du module et libéré à sa
// fin. Il ne mesure pas le temps : la minuterie d'une seconde de la fiche le
// fait battre, la peinture de l'énoncé le dessine. Sans horloge (après
// LibererHorloge), chaque routine ne fait rien et HorlogeTerminee est faux.
#pragma once

#include "platform/canevas.h"

struct Thorloge {
  bool visible = false;
  bool arrete = true;    // les battements ne font rien, jamais terminée
  bool suspendu = true;  // comme arrêtée, mais encore dessinée
  int attente = 0;       // battements avant que le compte ne commence
  int reste = 0;         // secondes restantes, le nombre affiché
  int gauche = 620, haut = 10;
  int droite = 0, bas = 0;  // gauche + 140 et haut + 100, calculés au dessin
};

extern Thorloge* horlogeQuestions;

void CreerHorloge();
void LibererHorloge();

void DemarrerHorloge(int attente, int duree);
void BattreHorloge();
bool HorlogeTerminee();
void SuspendreHorloge();
// Lève la suspension ; une horloge arrêtée le reste.
void ReprendreHorloge();
void ArreterHorloge();
void PlacerHorloge(int gauche, int haut);
void DessinerHorloge(Tcanevas& canevas);
