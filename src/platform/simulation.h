// Événements réels envoyés aux contrôles, pour les tests de fenêtre.
#pragma once

#include <string>

#include "platform/controles.h"

void SimulerSourisBas(Tcontrole& c, int x, int y, TboutonSouris b = boutonGauche, TetatTouches etat = 0);
void SimulerSourisHaut(Tcontrole& c, int x, int y, TboutonSouris b = boutonGauche, TetatTouches etat = 0);
void SimulerSourisDeplace(Tcontrole& c, int x, int y, TetatTouches etat = 0);
// Appui puis relâchement.
void SimulerClic(Tcontrole& c, int x, int y, TboutonSouris b = boutonGauche);
void SimulerDoubleClic(Tcontrole& c, int x, int y);
// Touche (code de touche de types.h) envoyée au contrôle.
void SimulerTouche(Tcontrole& c, int touche, TetatTouches etat = 0);
// Texte tapé, en Windows-1252, caractère par caractère.
void SimulerFrappe(Tcontrole& c, const std::string& texte);
// Texte tapé donné en UTF-8 (caractères que Windows-1252 n'a pas, par exemple),
// un caractère par frappe (une paire de substitution en une seule).
void SimulerFrappeUnicode(Tcontrole& c, const char* utf8);
// Demande de fermeture venue du système (bouton de fermeture de la fenêtre).
void SimulerFermetureSysteme(Tfenetre& f);
// La fiche devient la fenêtre active (l'élève clique dedans), événements traités.
void SimulerActivation(Tfenetre& f);
// Le pointeur amené au point (x, y) du contrôle, sans bouton enfoncé, par la
// fenêtre qui le porte, comme le système l'y amène : entrées, sorties et forme
// du pointeur suivent.
void SimulerPointeurSur(Tcontrole& c, int x, int y);
// Un geste de la souris au point (x, y) du contrôle, envoyé à la fenêtre qui le
// porte, comme d'un vrai pointeur : Qt le donne au widget visible sous le
// point (un contrôle recouvert ne reçoit rien), le relâchement à celui qui a
// reçu l'appui. « enfonces » : les boutons tenus pendant le geste.
enum TgesteSouris { gesteBas, gesteDeplace, gesteHaut };
void SimulerSourisParFenetre(Tcontrole& c, TgesteSouris geste, int x, int y, TboutonSouris b = boutonGauche,
                             TetatTouches enfonces = 0);
// La molette tournée de « crans » crans (vers le haut si positif) au point
// (x, y) du contrôle, envoyée à la fenêtre comme celle d'un vrai pointeur.
void SimulerMolette(Tcontrole& c, int x, int y, int crans);
// La fiche redimensionnée par l'élève (bord tiré, bouton d'agrandissement).
void SimulerRedimensionnement(Tfenetre& f, int largeur, int hauteur);
// La forme du pointeur que la fenêtre montre (crDefaut, crMain, crSeparationV...).
int PointeurAffiche(Tfenetre& f);
// Capture de ce que montre le contrôle (avec ses enfants).
Timage CapturerControle(Tcontrole& c);
// Ce que l'écran montre du contrôle : les pixels de sa fenêtre tels qu'ils ont
// été peints et montrés, sans rien repeindre (CapturerControle, lui, repeint
// tout pour sa capture) ; un changement qui n'a pas demandé sa peinture n'y
// est pas.
Timage CapturerEcran(Tcontrole& c);
