// Les codes d'une réponse : genres de réponse (comment un champ se lit),
// modes de réponse (comment l'élève répond), états de lecture des nombres et
// verdicts.
#pragma once

// Genres de réponse (typesReponses) ; tout autre code se lit comme un nombre libre.
constexpr unsigned char typeReponseEntier = 1;
constexpr unsigned char typeReponseDecimal = 2;
constexpr unsigned char typeReponseDroite = 3;
constexpr unsigned char typeReponseDemiDroite = 4;
constexpr unsigned char typeReponseDeuxPoints = 5;
constexpr unsigned char typeReponseFraction = 6;
constexpr unsigned char typeReponseNombre = 7;
constexpr unsigned char typeReponseNombreLibre = 8;
constexpr unsigned char typeReponseSegment = 9;
constexpr unsigned char typeReponseFractionDenominateur = 10;
constexpr unsigned char typeReponseCouplePoints = 11;
constexpr unsigned char typeReponseAngle = 12;
constexpr unsigned char typeReponseAngle360 = 13;
constexpr unsigned char typeReponseExpression = 14;
constexpr unsigned char typeReponseFactorisee = 16;
constexpr unsigned char typeReponseDeveloppee = 17;
constexpr unsigned char typeReponseReduite = 18;
constexpr unsigned char typeReponseFractionDecimale = 20;
constexpr unsigned char typeReponseNomAngle = 21;
constexpr unsigned char typeReponseVraiFaux = 30;
constexpr unsigned char typeReponseMultiplePi = 31;
constexpr unsigned char typeReponseNotationScientifique = 32;
constexpr unsigned char typeReponsePoint = 33;
constexpr unsigned char typeReponseTroisPoints = 34;
constexpr unsigned char typeReponseOuiNon = 35;
constexpr unsigned char typeReponseComparaison = 36;
constexpr unsigned char typeReponseDuree = 37;
constexpr unsigned char typeReponseFormuleTableur = 38;
constexpr unsigned char typeReponseEnsemble = 39;
constexpr unsigned char typeReponseInegalite = 40;
constexpr unsigned char typeReponseInegaliteStricte = 41;
constexpr unsigned char typeReponseEncadrement = 42;
constexpr unsigned char typeReponseExpressionLibre = 43;
constexpr unsigned char typeReponseListeNonOrdonnee = 44;
constexpr unsigned char typeReponseListe = 45;
constexpr unsigned char typeReponseCoordonnees = 46;
constexpr unsigned char typeReponseQuatrePoints = 47;
constexpr unsigned char typeReponsePointsDistincts = 48;
constexpr unsigned char typeReponseEnsembleTrie = 49;

// Modes de réponse (modeReponse).
constexpr unsigned char modeReponseSaisie = 2;
constexpr unsigned char modeReponseCalculMental = 3;
constexpr unsigned char modeReponseCocher = 4;
constexpr unsigned char modeReponsePermuter = 5;
constexpr unsigned char modeReponseSansControle = 6;

// États rendus par les lecteurs de nombres.
constexpr int lectureErreur = 1;
constexpr int lectureEntier = 2;
constexpr int lectureDecimal = 3;
constexpr int lectureFraction = 4;
constexpr int lectureFractionDecimaux = 5;
constexpr int lectureDenominateurNul = 7;

// Verdicts d'un champ (resultatsReponses) et de la question (resultatQuestion).
constexpr unsigned char resultatJuste = 1;
constexpr unsigned char resultatFaux = 3;
constexpr unsigned char resultatIncompris = 6;   // expliqué, essai non compté
constexpr unsigned char resultatIncomplet = 9;   // forme à finir, essai non compté
